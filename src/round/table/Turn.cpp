// One seat's turn: the draw, what it does about the drawn tile, and the start of its discard.

#include <algorithm>

#include "round/table/MahjongManager.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/media/SoundManager.h"
#include "store/saved/SaveData.h"

namespace game {

using rules::IHai;
using rules::PlayLogType;
using rules::RyukyokuType;

// Runs as the frame step that PassTurn() installs, and directly from OwnKan() for the tile after a
// kan. It either goes straight to DaHai() or hands the turn to the seat's answer, which comes back
// through KanResult().
void MahjongManager::Tsumo() {
    // The last WanPai tiles are not drawn: with 15 tiles left and a WanPai of 14 one more draw is
    // possible, with 14 none.
    if (std::ssize(_yama) <= WanPai) {
        if (RecordEndsHere()) Ryukyoku(RyukyokuType::Normal);
        return;
    }
    PlayerBase& seat = *currentPlayer_;
    // DrawPosition() can restart the hand or report a record error, so ending_ is read after it
    // and before a tile leaves the wall.
    const auto place = _yama.begin() + DrawPosition();
    if (ending_) return;

    // Copied first, because erasing the tile invalidates the iterator.
    const IHai drawn = *place;
    _yama.erase(place);
    seat.Tsumo(drawn);
    PlayTileSound(store::Sound::Name::draw);
    CountLiveTiles();
    Log(PlayLogType::Tsumo, drawn, seat);

    int who = kFromNobody;
    // Without an offer there is nothing to ask and the discard starts at once. The callback holds
    // its own copy of the tile, since it may run after this method has returned.
    Offers offers = seat.IsNaki_BeforeDaFHai(drawn, who);
    if (offers.empty()) return DaHai(true, false);
    seat.JudgeNakiBefore(drawn, std::move(offers), who, [this, drawn] { StartRoutine(KanResult(drawn)); });
}

// The front of the wall, unless a record or the developer names a tile.
std::ptrdiff_t MahjongManager::DrawPosition() {
    const int seat = currentPlayer_->Index();
    if (JudgePointRestartHalfway()) RestartHalfway();

    // A record overrides everything else: its next action has to be a draw by this very seat. It
    // is stepped forward only once the tile is found, so a mismatch leaves it at the failing
    // action and answers with the front.
    if (const ReproductionAction* next = ReproductionManager::NextAction()) {
        if (!next->Is(seat, ReproductionActionType::Tsumo)) {
            ReproductionError(QString("ツモ失敗ああ%1  != 9 %2 != %3")
                                  .arg(static_cast<int>(next->actionType))
                                  .arg(seat)
                                  .arg(next->playerIndex));
            return 0;
        }
        const int id = next->haiOriginalIDList.at(0);
        // Looks for one particular tile by its original id, whereas the developer's choice below
        // is satisfied by the first copy of a kind. A tile in third place gives 2.
        const auto found = std::ranges::find(_yama, id, &IHai::OriginalID);
        if (found == _yama.end()) {
            ReproductionError(QString("ツモ失敗ああ%1").arg(id));
            return 0;
        }
        ReproductionManager::Data().ToNext();
        return found - _yama.begin();
    }

    // A negative id switches the choice off. If no copy is left in the wall, the front tile is
    // drawn after all.
    if (const int id = store::Debug().tsumoDebugID; id >= 0 && seat == store::Debug().tsumoTargetDebugID) {
        const auto found = std::ranges::find(_yama, id, &IHai::Id);
        if (found != _yama.end()) return found - _yama.begin();
        store::MahjongDebugManager::DebugLogPrint(QString("山に牌がなかったので引けなかったよ id = %1").arg(id));
    }
    return 0;
}

// Reads the answer from the seat: a win goes before a kan, and with neither the turn goes on to
// the discard.
scene::Routine MahjongManager::KanResult(IHai drawn) {
    if (ending_) co_return;
    const PlayerBase& seat = *currentPlayer_;
    if (seat.IsAgari == true) {
        co_await WinByTsumo(drawn);
    } else if (seat.nakiParam && seat.nakiParam->Mentsu) {
        co_await OwnKan(drawn);
    } else {
        DaHai(true, false);
    }
}

scene::Routine MahjongManager::WinByTsumo(IHai drawn) {
    PlayerBase& seat = *currentPlayer_;
    // Raised before the announcement is awaited, so that steps which check it in the meantime,
    // such as Tsumo() or KanResult(), stop.
    ending_ = true;
    Log(PlayLogType::TsumoAgari, drawn, seat);
    ReproductionManager::RecordReproductionAction(
        {seat.Index(), ReproductionActionType::TsumoAgari, {drawn.OriginalID()}});
    store::SoundManager::PlaySe(store::Sound::Name::win1);
    co_await Announce("tsumo", seat, std::nullopt);
    Hora(rules::AgariType::Tsumo, {&seat}, drawn);
}

scene::Routine MahjongManager::OwnKan(IHai drawn) {
    PlayerBase& seat = *currentPlayer_;
    // A copy, because the meld is still needed after Naki() and across the awaits below.
    const rules::IMentsu kan = *seat.nakiParam->Mentsu;
    seat.Naki();
    // The kan may be of another kind than the drawn tile, for example four 1m declared after
    // drawing 9p. The drawn tile is then no part of the meld and is added separately.
    if (!kan.HoldsKind(drawn.Id())) seat.AddTsumoHai();
    seat.GetTsumoHai().SetActive(false);
    Log(ToPlayLogType(kan.NakiType()), drawn, seat);
    RecordCall(kan, seat);
    co_await AnnounceCall(kan, seat);

    // Only an added kan gives the others a chance to ron here, on the tile at the end of the meld.
    // If that ends the hand, the next line returns before PassKan(), so no dora is revealed.
    if (kan.NakiType() == rules::NakiType::KaKan) co_await Ron(seat, kan.HaiList().back());
    if (ending_ || !PassKan()) co_return;
    // Before the draw, in whose frame the seat may declare riichi.
    seat.thisTurnReach = false;
    // The current player has not changed, so the same seat draws and may declare another kan,
    // which comes through here again.
    Tsumo();
}

// Every kan shows its dora at once. False when the kan ends the hand.
bool MahjongManager::PassKan() {
    // Comes before the test for an abort, so the dora of the kan that ends the hand is shown too.
    RevealDora();
    const bool aborts = State().SettingVaules.IsOn(rules::SettingType::Ryukyoku_Sukaikan) &&
                        rules::SpecialRyukyokuUtil::SukanNagare(View());
    if (aborts) TochuRyukyoku(RyukyokuType::SukanNagare);
    return !aborts;
}

void MahjongManager::DaHai(bool tsumoDraw, bool isReach) {
    PlayerBase& seat = *currentPlayer_;
    // The restriction lists kinds, not single tiles, so each copy of a listed kind in the hand is
    // fixed before the selection starts.
    if (!seat.daHaiRestriction.empty()) {
        for (tiles::HaiBase* view : seat.GetAllTeHaiBase()) {
            if (std::ranges::count(seat.daHaiRestriction, view->Id())) view->SetIsFixed(true);
        }
        seat.TeHaiFixedPrintUpdate();
    }
    if (!tsumoDraw) seat.NakiAfterShantenUpdate();

    // Passed to DaHaiSelect() to be called with the chosen tile. From there DaHaiProcess() carries
    // the turn on.
    const auto discarded = [this](PlayerBase& player, IHai hai) {
        // Only now: before the discard, the thirteen tiles without the drawn one are last turn's hand.
        if (&player == &User() && store::SaveData::ShantenDisplay()) player.NakiAfterShantenUpdate();
        Log(PlayLogType::Dahai, hai, player);
        StartRoutine(DaHaiProcess(player, hai));
    };
    StartRoutine(seat.DaHaiSelect(discarded, tsumoDraw, isReach));
}

scene::Routine MahjongManager::ReachEffect(PlayerBase& player, IHai hai) {
    State().KyotakuPoint += kReachStick;
    ShowSticks();
    player.ReachEffect();
    Log(PlayLogType::Reach, hai, player);
    co_await Announce("reach", player, std::nullopt);
}

// Takes back what ReachEffect() did: the stick and the log entry. An entry left behind would still
// tell readers of the log that the seat is in riichi.
void MahjongManager::ReachFailureEffect(PlayerBase& player) {
    State().KyotakuPoint -= kReachStick;
    ShowSticks();
    player.ReachFailureEffect();
    std::erase_if(State().PlayLog, [&](const auto& entry) { return entry.Is(PlayLogType::Reach, player.Index()); });
}

// With an interval of zero or less the turn passes without waiting.
scene::Routine MahjongManager::NextTurn() {
    if (State().TimeInterval > 0) co_await scene::Seconds(State().TimeInterval);
    PassTurn();
}

void MahjongManager::PassTurn() {
    SetCurrentPlayer(*GetNextPlayer());
    // The draw is not made here but when _update is next run. Tsumo() works on currentPlayer_,
    // which is therefore set first.
    _update = &MahjongManager::Tsumo;
}

}  // namespace game
