// Saving a live game when the app goes away, and taking it up again. A resumed hand replays its record at speed, goes
// live where the record ends, and is always settled live: `HandNotes::booked` keeps it from counting twice.

#include <algorithm>

#include "round/table/MahjongManager.h"
#include "store/saved/SaveData.h"

namespace game {

using Type = ReproductionActionType;

void MahjongManager::OnApplicationPause(bool paused) {
    if (paused) return SaveRestartHalfwayData();
    store::SaveData::RestartHalfwayData.Reset();
}

void MahjongManager::OnApplicationQuit() {
    SaveRestartHalfwayData();
    // The standings of a finished game will never open now.
    GrantRewards();
}

void MahjongManager::SaveRestartHalfwayData() {
    const GameState& state = State();
    if (!state.initialized || IsReplay() || state.TutorialMode || state.DailyGameMode || shukyoku) return;
    const int eventId = roles.events->GetsureiKaiEventId().value_or(-1);
    if (state.GetsureiKaiMode && eventId <= 0) return;

    const RestartHalfwayData game{.reproductionKyokuData = SuspendHand().ToText(),
                                  .getsureiMode = state.GetsureiKaiMode,
                                  .renchanOyaCount = renchanAtStart_,
                                  .getsureiKaiHora = state.SaveHoraCount,
                                  .getsureiKaiHoju = state.SaveHojuCount,
                                  .getsureiKaiReach = state.SaveReachCount,
                                  .kyokuBattleCount = state.KyokuBattleCount,
                                  .getsureikaiEventId = eventId};
    store::SaveData::RestartHalfwayData.Set(game.ConvertStrings());
}

// What is already decided but not yet recorded is written ahead.
SuspendedHand MahjongManager::SuspendHand() {
    if (!currentPlayer_ && ReproductionManager::IsRecord()) {
        SeatPlayers();
        SetYama();
        RecordDeal();
    }
    SuspendedHand hand{ReproductionManager::Data(), State().notes};
    auto& actions = hand.record.recordReproductionList;
    if (actions.empty()) {
        const int dealer = (PlayerCount - hand.record.startUserBa) % PlayerCount;
        const int firstDraw = hand.record.startYamaHaiOriginalIDList.at(PlayerCount * TeHaiCount);
        actions.push_back({dealer, Type::Tsumo, {firstDraw}});
    } else if (const int seat = actions.back().playerIndex;
               actions.back().actionType == Type::Reach && ReproductionManager::IsRecord()) {
        actions.push_back({seat, Type::Dahai, {seats_[seat]->GetDahai().value().OriginalID()}});
    }
    return hand;
}

bool MahjongManager::InitializeResumedGame(const RestartHalfwayData& suspended) {
    const auto hand = SuspendedHand::Read(suspended);
    if (!hand) return false;
    ReproductionManager::Data() = hand->record;
    InitializeReproductionPlayMode(hand->record);
    InitializeRestartHalwayMode(suspended);
    State().notes = hand->notes;
    ReproductionManager::SetMode(ReproductionManageType::Play);
    return true;
}

// A record names no winner of a ron, so without the note a seat that declined would take the next seat's.
scene::Routine MahjongManager::AskForRon(PlayerBase& seat, PlayerBase& player, rules::IHai last) {
    const ReproductionKyokuData& record = ReproductionManager::Data();
    const int position = ReproductionManager::IsPlay() ? record.NowIndex() : std::ssize(record.recordReproductionList);
    const HandNotes::DeclinedRon declined{position, seat.Index(), last.OriginalID()};
    if (std::ranges::count(State().notes.declinedRons, declined)) co_return seat.NakiPass();

    seat.JudgeRon(player, last);
    while (!seat.IsAgari.has_value()) co_await scene::NextFrame();
    if (!*seat.IsAgari && ReproductionManager::IsRecord()) State().notes.declinedRons.push_back(declined);
}

void MahjongManager::AskToStop(std::function<void(bool)> finish) {
    if (const std::optional<bool> answer = State().notes.agariDome) return finish(*answer);
    Dealer().JudgeAgariDome([finish](bool stop) {
        State().notes.agariDome = stop;
        finish(stop);
    });
}

bool MahjongManager::BooksHand() {
    return !IsReplay() && !State().notes.booked;
}

}  // namespace game
