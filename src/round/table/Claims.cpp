// What becomes of a discard: a ron, an abortive draw, a call or the next turn, in that order.

#include <algorithm>
#include <ranges>

#include "round/Text.h"
#include "round/table/MahjongManager.h"
#include "rules/score/Hora.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/tile/HaiUtility.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/media/SoundManager.h"

namespace game {
namespace {

using rules::IHai;
using rules::NakiType;
using rules::PlayLogType;
using rules::RyukyokuType;
using rules::SettingType;

bool IsOn(SettingType rule) {
    return MahjongManager::State().SettingVaules.IsOn(rule);
}

// Tests the shape alone; whether the seat may win with it is left to `IsHora`.
bool Completes(const PlayerBase& seat, IHai hai) {
    return rules::ShantenUtil::GetBestShantenAll(rules::HaiUtility::With(seat.Hand(), hai), seat.Melds(), true) ==
           rules::kShantenComplete;
}

// False while the seat is still deciding, which is what keeps `Naki` waiting.
bool HasAnswered(const PlayerBase* seat) {
    return seat->nakiParam && seat->nakiParam->IsComplete;
}

/// An open kan goes before a pon, a pon before a chi, and any call before a pass.
int NakiAfterOrder(const PlayerBase* seat) {
    // This compares the enum's own numbers, so reordering `NakiType` would change who gets the
    // tile.
    const auto& meld = seat->nakiParam->Mentsu;
    return static_cast<int>(meld ? meld->NakiType() : NakiType::NakiPass);
}

}  // namespace

scene::Routine MahjongManager::DaHaiProcess(PlayerBase& player, IHai dahai) {
    // A seat that passes up or is refused a ron is barred until its own next discard, which is
    // now.
    player.doujunFuritenFlag = false;
    if (IsOn(SettingType::Ryukyoku_Sufurenda) && GetBestTurn() == 1 && rules::SpecialRyukyokuUtil::SuFuRenda(View())) {
        co_return TochuRyukyoku(RyukyokuType::SufuRenda);
    }
    co_await Ron(player, dahai);
    // Once the hand is ending, neither a call nor another turn may start.
    if (ending_) co_return;

    // Cleared only after `Ron`, which reads it to see whether the winning tile was the one that
    // declared reach.
    player.thisTurnReach = false;
    for (PlayerBase* seat : seats_) {
        if (seat != &player && seat->IsReached()) seat->genbutsuHai.push_back(dahai);
    }
    // Checked after `Ron`, because the fourth reach stands only if nobody wins on its tile.
    if (IsOn(SettingType::Ryukyoku_FourReach) && std::ranges::all_of(seats_, &PlayerBase::IsReached)) {
        co_return TochuRyukyoku(RyukyokuType::FourReach);
    }
    SeatList offered = OfferCalls(player, dahai);
    StartRoutine(offered.empty() ? NextTurn() : Naki(std::move(offered)));
}

// All are judged on one view, so that one seat's refusal in the log cannot hide a robbed kan from the next.
SeatList MahjongManager::FindRonSeats(IHai hai) {
    SeatList candidates;
    std::optional<rules::TableView> table;
    const Seats order = GetSortPlayerList();
    // The walk runs from the last seat to the first, and each insertion at the front turns it
    // round again: seats visited as 3, 2, 1 are returned as 1, 2, 3.
    for (PlayerBase* seat : order | std::views::drop(1) | std::views::reverse) {
        if (!Completes(*seat, hai)) continue;
        // Built for the first seat whose shape completes, so a discard that completes no hand
        // needs no view.
        if (!table) table = View();
        std::string refusal;
        const rules::Agari claim{*table, seat->Index(), rules::AgariType::Ron, seat->IsMenzen()};
        if (auto score = rules::MahjongUtil::IsHora(seat->Hand(), hai, claim, refusal)) {
            seat->bestTensuInfo = std::move(score);
            candidates.insert(candidates.begin(), seat);
        } else if (!refusal.empty()) {
            // The tile completes the hand but can't be won on, so it counts as a missed win, just
            // like a declined one.
            seat->doujunFuritenFlag = true;
            if (seat->IsReached()) Log(PlayLogType::RonReachImpossible, hai, *seat);
            seat->Explain(ToText(refusal));
        }
    }
    return candidates;
}

// Asks, in turn order, those who can win on the tile that `player` discarded or added to a pon.
scene::Routine MahjongManager::Ron(PlayerBase& player, IHai last) {
    const SeatList candidates = FindRonSeats(last);
    SeatList winners;
    for (PlayerBase* seat : candidates) {
        // Without the double ron rule the first winner shuts out the later seats: they are not
        // asked, and their furiten flag stays as it was.
        if (!winners.empty() && !IsOn(SettingType::Daburon)) {
            seat->Explain("頭ハネでロンできません");
            continue;
        }
        co_await AskForRon(*seat, player, last);
        if (!*seat->IsAgari) {
            Log(PlayLogType::RonCancel, last, *seat);
            seat->doujunFuritenFlag = true;
            continue;
        }
        winners.push_back(seat);
        // The action carries the discarder's seat, not the winner's, and there is one action for
        // each winner.
        ReproductionManager::RecordReproductionAction(
            {player.Index(), ReproductionActionType::Ron, {last.OriginalID()}});
        store::SoundManager::PlaySe(store::Sound::Name::win1);
        co_await Announce("ron", *seat, last);
        co_await scene::RealSeconds(State().TimeInterval);
        Log(PlayLogType::Ron, last, *seat);
    }
    if (winners.empty() || !RecordEndsHere()) co_return;

    // Every seat but the discarder has won.
    if (winners.size() == PlayerCount - 1 && IsOn(SettingType::Ryukyoku_TripleRon)) {
        store::MahjongDebugManager::DebugLogPrint("トリプルロンで流局");
        co_return TochuRyukyoku(RyukyokuType::TripleRon);
    }
    if (player.thisTurnReach) ReachFailureEffect(player);
    Hora(rules::AgariType::Ron, winners, last);
}

SeatList MahjongManager::OfferCalls(PlayerBase& player, IHai dahai) {
    SeatList offered;
    const Seats order = GetSortPlayerList();
    for (int steps = 1; steps < PlayerCount; ++steps) {
        PlayerBase* seat = order[steps];
        // Where the discarder sits as seen from the caller, with 0 for the seat after the caller.
        // With four seats, the next player (1 step) gets 2, the one opposite 1, and the last 0.
        const int who = PlayerCount - 1 - steps;
        Offers offers = seat->IsNaki_AfterDaHai(dahai, who);
        if (offers.empty()) continue;
        offered.push_back(seat);
        // Every seat is asked without waiting for the one before; `Naki` collects the answers.
        seat->JudgeNakiAfter(dahai, std::move(offers), who, player);
    }
    return offered;
}

// Waits for every offered seat, even when a pon is already in, because a slower seat may still
// hold the stronger claim. It also idles while the hand is ending.
scene::Routine MahjongManager::Naki(SeatList offered) {
    while (ending_ || !std::ranges::all_of(offered, HasAnswered)) co_await scene::NextFrame();
    PlayerBase& caller = *std::ranges::max(offered, {}, NakiAfterOrder);
    // The strongest answer is a pass, so all of them passed.
    if (!caller.nakiParam->Mentsu) co_return PassTurn();
    // Only the caller goes on to discard, so a restriction that came with a losing claim must not
    // linger.
    for (PlayerBase* seat : offered) {
        if (seat != &caller) seat->daHaiRestriction.clear();
    }

    const rules::IMentsu meld = *caller.nakiParam->Mentsu;
    const bool isKan = meld.Is<rules::Kantsu>();
    RecordCall(meld, caller);
    caller.GetTsumoHai().SetActive(false);
    co_await AnnounceCall(meld, caller);
    if (ending_) co_return;

    // A chi or a pon takes the place of the draw, so the turn is counted here; a kan goes on to
    // `Tsumo`.
    if (!isKan) ++caller.turnCount;
    Log(ToPlayLogType(meld.NakiType()), caller.nakiParam->Hai, caller);
    caller.Naki();
    // `currentPlayer_` is still the discarder here, so its river must be told before the turn
    // passes to the caller.
    currentPlayer_->Kawa().Naki();
    SetCurrentPlayer(caller);
    if (!isKan) {
        DaHai(false, false);
    } else if (PassKan()) {
        _update = &MahjongManager::Tsumo;
    }
}

void MahjongManager::RecordCall(const rules::IMentsu& mentsu, const PlayerBase& player) {
    ReproductionNakiCheck(mentsu, player);
    ReproductionManager::RecordReproductionAction(
        ReproductionAction::Of(player.Index(), ToActionType(mentsu.NakiType()), mentsu.HaiList()));
}

}  // namespace game
