// Settling a hand that was won.

#include <algorithm>

#include "round/result/Statistics.h"
#include "round/table/MahjongManager.h"
#include "rules/shanten/MentsuCombination.h"
#include "store/records/RecordData.h"

namespace game {

using rules::AgariType;
using EndType = ServerHistoryData::ServerHistoryData_EndType;

// The order matters. Points move first, because booking reads the user's change; booking and
// records come next, while counter, round and deposit still belong to this hand; only then do the
// results appear and the deal stay or pass.
void MahjongManager::Hora(AgariType agariType, const SeatList& winnerList, rules::IHai last) {
    GameState& state = State();
    const store::RecordData::Batch batch;
    OpenSettlement();
    for (PlayerBase* winner : winnerList) {
        winner->agariType = agariType;
        winner->ShantenUpdate(rules::kShantenComplete);
    }
    // The ura dora are shown only if a winner declared riichi and there are such tiles.
    if (std::ranges::any_of(winnerList, &PlayerBase::IsReached) && !state.uraDoraHai.empty()) PrintUraDora();

    const WinPayments payments = PayWinners(agariType, winnerList);
    MovePoints(payments.pointChenge);
    if (BooksHand()) BookWin(agariType, winnerList, last);
    KyokuEndRecord();

    const bool dealerWon = std::ranges::any_of(winnerList, &PlayerBase::IsDealer);
    if (!ReproductionManager::IsPlay()) state.RenchanOyaCount = dealerWon ? state.RenchanOyaCount + 1 : 0;

    // EndGameEarly has already closed the game when it returns true, so the results are shown
    // without moving the deal.
    if (EndGameEarly()) {
        ShowWinResults(winnerList, payments);
        OfferWayOn();
    } else if (dealerWon && IsOras() && state.SettingVaules.IsOn(rules::SettingType::AgariDome)) {
        // The callback holds its own copies of the winners and payments, as the answer may come
        // after Hora has returned. Stopping is passed on as a passing deal, which resets the
        // counter; going on keeps the dealer.
        AskToStop([this, winnerList, payments](bool stop) { NagareruJadge(stop, winnerList, payments); });
    } else {
        // With several winners the dealer stays if any one of them is the dealer.
        NagareruJadge(!dealerWon, winnerList, payments);
    }
    CloseHand();
}

WinPayments MahjongManager::PayWinners(AgariType agariType, const SeatList& winnerList) {
    const Sticks sticks{State().Honba, State().KyotakuPoint};
    std::vector<Winner> winners;
    // A winner without a score makes value() throw, so scoring must be finished before the
    // settlement.
    for (const PlayerBase* seat : winnerList) winners.push_back({seat->Index(), seat->bestTensuInfo.value().point});
    if (agariType == AgariType::Ron) return PayRon(winners, currentPlayer_->Index(), sticks);

    // From here on the hand is worth what its rounded shares add up to.
    const Winner winner = winners.front();
    // Pays once without sticks to find the hand's real total: a child's 7700 becomes 3900 + 2000 +
    // 2000 = 7900. `winner` is a copy made earlier, so the payment below still splits 7700 and
    // isn't rounded twice.
    winnerList.front()->bestTensuInfo->point = PayTsumo(winner, Dealer().Index(), {}).pointChenge[winner.seat];
    return PayTsumo(winner, Dealer().Index(), sticks);
}

// Sorts the hand into one of five endings from the user's side. Relies on MovePoints having stored
// the user's change.
void MahjongManager::BookWin(AgariType agariType, const SeatList& winnerList, rules::IHai last) {
    const PlayerBase& user = User();
    const int change = serverHistoryData.plusPoint;
    serverHistoryData.daHai = user.daHaiAllList;

    // Compares addresses, so the list must hold the table's own seat objects.
    if (std::ranges::count(winnerList, &user)) {
        serverHistoryData.endType = agariType == AgariType::Ron ? EndType::UserRon : EndType::UserTsumo;
        serverHistoryData.SetUserWin(*user.bestTensuInfo, last);
        Statistics::CountUserWin(user, change, GetBestTurn());
        ++State().SaveHoraCount;
        UploadWin();
    } else if (agariType == AgariType::Tsumo) {
        serverHistoryData.endType = EndType::OtherPlayerTsumo;
        Statistics::CountOtherTsumo(user, change, GetBestTurn());
    } else if (change >= 0) {
        // In a ron only the discarder loses points, so a user who neither won nor lost had no part
        // in it.
        serverHistoryData.endType = EndType::OtherPlayerRon;
        Statistics::CountOtherRon();
    } else {
        serverHistoryData.endType = EndType::UserHouju;
        Statistics::CountDealIn(user, winnerList, change, GetBestTurn());
        ++State().SaveHojuCount;
    }
}

void MahjongManager::ShowWinResults(const SeatList& winnerList, const WinPayments& payments) {
    // The result's index follows the order of the winners, while the amounts are looked up by
    // seat.
    for (int index = 0; PlayerBase * winner : winnerList) {
        const int seat = winner->Index();
        roles.presenter->SetWinResult(index++, *winner, payments.pointChenge[seat], payments.tsumibouPlus[seat],
                                      payments.kyotakuPlus[seat]);
    }
    // Not before: the results show the sticks, and may have waited for the dealer's answer.
    State().KyotakuPoint = 0;
    resultDialogActiveButton->SetActive(true);
    reproductionManager->timeIntervalParamsText->SetActive(false);
}

}  // namespace game
