// What every settlement ends with: the points move, and the dealer stays, the deal passes or the game is over.

#include <algorithm>

#include "round/table/MahjongManager.h"
#include "store/debug/MahjongDebugManager.h"

namespace game {

using rules::SettingType;

void MahjongManager::OpenSettlement() {
    ending_ = true;
    if (isRestarting) RestartHalfway();
}

// Takes each seat's old total before overwriting it, because the presenter is given the old totals
// together with the change. The new total goes into both State() and the seat, so the two agree
// afterwards. The user's own change is kept in plusPoint, which BookWin reads later, so the points
// have to move before a win is booked.
void MahjongManager::MovePoints(const SeatPoints& pointChenge) {
    SeatPoints fromPoint = {};
    QString lines;
    for (PlayerBase* seat : seats_) {
        const int i = seat->Index();
        fromPoint[i] = seat->Point();
        State().PlayerPoint[i] = fromPoint[i] + pointChenge[i];
        seat->SetPoint(State().PlayerPoint[i]);
        lines += QString("%1家 %2\n").arg(seat->FanName()).arg(pointChenge[i]);
    }
    kyokuEnd = true;
    serverHistoryData.plusPoint = pointChenge[User().Index()];
    store::MahjongDebugManager::DebugLogPrint(lines);
    roles.presenter->SetUpPointChange(seats_, fromPoint, pointChenge);
}

bool MahjongManager::EndGameEarly() {
    const GameState& state = State();
    // A total of exactly 0 is not a bust, and without the PointMinus setting a negative one isn't
    // either.
    const bool bust = state.SettingVaules.IsOn(SettingType::PointMinus) && std::ranges::min(state.PlayerPoint) < 0;
    if (!bust && !state.DailyGameMode && !(store::Debug().DebugMode && store::Debug().FastKyokuEnd)) return false;
    store::MahjongDebugManager::DebugLogPrint("箱てん");
    if (bust) roles.presenter->Toast("とびで終局になりました");
    Shukyoku();
    return true;
}

// The deal moves before OfferWayOn, since NextKyoku may end the game and the buttons depend on
// shukyoku.
void MahjongManager::NagareruJadge(bool nagareru, const SeatList& winnerList, const WinPayments& payments) {
    ShowWinResults(winnerList, payments);
    if (nagareru) {
        State().Honba = 0;
        NextKyoku();
    } else {
        KeepDealer();
    }
    OfferWayOn();
}

void MahjongManager::KeepDealer() {
    ++State().Honba;
    State().startUserBa = static_cast<int>(User().Fan());
}

// Passes the deal. The counter sticks are the caller's business: they stay after a draw.
void MahjongManager::NextKyoku() {
    GameState& state = State();
    // CloseHand sets booked, so a resumed game whose hand was already closed shows no second
    // interstitial here.
    const bool passedBefore = state.RestartHalfwayMode && state.notes.booked;
    if (!ReproductionManager::IsPlay() && !state.DailyGameMode && !passedBefore) OfferInterstitial();
    // The user's wind moves back by one. Adding PlayerCount first keeps the remainder from going
    // negative: with four seats, 2 becomes 1 and 0 becomes 3.
    state.startUserBa = (static_cast<int>(User().Fan()) + PlayerCount - 1) % PlayerCount;
    // Kyoku counts from 1, so the round goes on until the increment takes it past PlayerCount.
    if (++state.Kyoku <= PlayerCount) return;

    const int roundsPlayed = static_cast<int>(state.Ba) + 1;
    const bool windsLeft = state.Ba != rules::Fan::Pe;
    const int target = state.SettingVaules[SettingType::ShibariEncho];
    // Extends the game by one round at a time, and only if the best total is strictly below the
    // target. With LastBa 1, no extension yet and one round played, extraLastBa becomes 1; the
    // check below then compares 1 with 2 and the next round starts.
    if (roundsPlayed == state.LastBa + state.extraLastBa && windsLeft && target != rules::kRuleOff &&
        std::ranges::max(state.PlayerPoint) < target) {
        shibariEnchoDialog->SetActive(true);
        ++state.extraLastBa;
    }
    // The test for windsLeft also keeps the cast below from going past Pe.
    if (roundsPlayed >= state.LastBa + state.extraLastBa || !windsLeft) return Shukyoku();
    state.Ba = static_cast<rules::Fan>(roundsPlayed);
    state.Kyoku = 1;
}

void MahjongManager::OfferWayOn() {
    shukyokuDialogOpenButton->SetActive(shukyoku);
    nextKyokuButtons->SetActive(!shukyoku && !IsReplay());
}

void MahjongManager::OfferInterstitial() {
    // Judged by the round and hand just played, which is why NextKyoku calls this before it raises
    // Kyoku.
    if (roles.adverts->AdStartJudgment(static_cast<int>(State().Ba), State().Kyoku))
        roles.adverts->ShowResultInterstitial();
}

void MahjongManager::CloseHand() {
    ServerSendHistory();
    State().notes.booked = true;
}

}  // namespace game
