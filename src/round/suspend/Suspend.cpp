// Saving a live game as it goes, and taking it up again. A resumed hand replays its record at speed, goes live where
// the record ends, and is always settled live: `HandNotes::booked` keeps it from counting twice.
//
// The game is saved at the end of each frame in which it changed, so that a kill or a crash loses at most what was not
// yet on the disk, and the file is written off the frame. A pause or a quit saves it once more, with what is decided
// but not yet recorded. It stays saved when it is resumed, and goes only when the game ends or is left.

#include <algorithm>

#include "round/table/MahjongManager.h"
#include "store/saved/SaveData.h"

namespace game {

using Type = ReproductionActionType;

void MahjongManager::OnApplicationPause(bool paused) {
    if (paused) SaveRestartHalfwayData();
}

void MahjongManager::OnApplicationQuit() {
    SaveRestartHalfwayData();
    // The standings of a finished game will never open now.
    GrantRewards();
}

bool MahjongManager::KeepsGame() const {
    const GameState& state = State();
    if (!state.initialized || IsReplay() || state.TutorialMode || state.DailyGameMode || shukyoku) return false;
    return !state.GetsureiKaiMode || roles.events->GetsureiKaiEventId().value_or(-1) > 0;
}

QString MahjongManager::SuspendedGameText(bool writeAhead) {
    const GameState& state = State();
    const RestartHalfwayData game{.reproductionKyokuData = SuspendHand(writeAhead).ToText(),
                                  .getsureiMode = state.GetsureiKaiMode,
                                  .renchanOyaCount = renchanAtStart_,
                                  .getsureiKaiHora = state.SaveHoraCount,
                                  .getsureiKaiHoju = state.SaveHojuCount,
                                  .getsureiKaiReach = state.SaveReachCount,
                                  .kyokuBattleCount = state.KyokuBattleCount,
                                  .getsureikaiEventId = roles.events->GetsureiKaiEventId().value_or(-1)};
    return game.ConvertStrings();
}

void MahjongManager::SaveRestartHalfwayData() {
    if (KeepsGame()) store::SaveData::RestartHalfwayData.Set(keptGame_ = SuspendedGameText(true));
}

// Until the deal the saved game is the hand before, finished, or none at the start of a game: nothing is lost by it.
bool MahjongManager::SaveAsItGoes() {
    if (!currentPlayer_ || !KeepsGame()) return false;
    // Most frames change nothing, and the mark costs far less than the text.
    GameMark mark = MarkOfGame();
    if (mark == keptMark_) return false;
    keptMark_ = std::move(mark);
    QString text = SuspendedGameText(false);
    if (text == keptGame_) return false;
    keptGame_ = std::move(text);
    store::SaveData::RestartHalfwayData.SetInBackground(keptGame_);
    return true;
}

// A record is only ever appended to, cut short, or replaced by another hand's.
MahjongManager::GameMark MahjongManager::MarkOfGame() const {
    const ReproductionKyokuData& record = ReproductionManager::Data();
    const auto& actions = record.recordReproductionList;
    const auto& wall = record.startYamaHaiOriginalIDList;
    const GameState& state = State();
    return {.actions = actions.size(),
            .last = actions.empty() ? ReproductionAction{} : actions.back(),
            .hand = {static_cast<int>(record.ba), record.kyoku, record.honba},
            .wall = wall.size(),
            .firstTile = wall.empty() ? -1 : wall.front(),
            .notes = state.notes,
            .counters = {state.GetsureiKaiMode, state.SaveHoraCount, state.SaveHojuCount, state.SaveReachCount,
                         state.KyokuBattleCount, roles.events->GetsureiKaiEventId().value_or(-1)},
            .recording = ReproductionManager::IsRecord()};
}

scene::Routine MahjongManager::KeepGameSaved() {
    while (true) {
        co_await scene::EndOfFrame();
        SaveAsItGoes();
    }
}

void MahjongManager::GiveUpGame() {
    if (KeepsGame()) store::SaveData::RestartHalfwayData.Set({});
}

// What is already decided but not yet recorded is written ahead: before the deal only when asked, since that deals.
SuspendedHand MahjongManager::SuspendHand(bool writeAhead) {
    if (writeAhead && !currentPlayer_ && ReproductionManager::IsRecord()) {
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
