// The end of a game: the ranking, the settlement and everyone who wants to hear of it.

#include "platform/Platform.h"
#include "round/Text.h"
#include "round/result/Statistics.h"
#include "round/table/MahjongManager.h"
#include "store/debug/MahjongDebugManager.h"
#include "store/records/RecordData.h"
#include "store/saved/SaveData.h"

namespace game {
namespace {

// GetsureiKaiMode takes precedence over DailyGameMode. Without either, the number follows LastBa:
// 1 gives 0 and 2 gives 1.
int GraphBattleType(const GameState& state) {
    return state.GetsureiKaiMode ? 2 : state.DailyGameMode ? 3 : state.LastBa - 1;
}

// A named limit hand goes by its name, a smaller one by its han, such as "3翻". A score with
// neither gives the dash.
QString DescribeWin(const rules::TensuInfo& score) {
    if (score.mankanType != rules::MankanType::None) return ToText(score.MankanText());
    return score.hanPoint > 0 ? QString("%1翻").arg(score.hanPoint) : " - ";
}

/// Gives each seat its settlement, and returns the uma by rank.
SeatPoints Settle(const Seats& ranking, int uma) {
    // Both arrays here go by rank, not by seat: entry 0 belongs to the winner of the game. Only
    // the ranking leads back to the seats, so it must be in final order.
    const SeatPoints umaPoint = UmaPoints(uma);
    SeatPoints points = {};
    QString lines = "ウマ\n";
    for (int rank = 0; rank < rules::kSeatCount; ++rank) {
        points[rank] = ranking[rank]->Point();
        lines += QString("%1家 %2\n").arg(ranking[rank]->FanName()).arg(umaPoint[rank]);
    }
    if (uma != rules::kRuleOff) store::MahjongDebugManager::DebugLogPrint(lines);

    // Needs the points of all ranks, so it cannot be merged into the loop above.
    const SeatPoints seisan = SeisanPoints(points, umaPoint);
    for (int rank = 0; rank < rules::kSeatCount; ++rank) ranking[rank]->seisanPoint = seisan[rank];
    return umaPoint;
}

}  // namespace

// The order matters: Settle writes the seisanPoint that CountGame reads, and rewardsDue_ is set
// before SetStandings receives the callback that uses it. Statistics and event results are left
// out when the hand follows a record, while the standings and the reporters are served in both
// cases.
void MahjongManager::Shukyoku() {
    const store::RecordData::Batch batch;
    const GameState& state = State();
    const bool live = !ReproductionManager::IsPlay();
    shukyoku = true;
    serverHistoryData.isLastGame = true;

    const Seats ranking = Ranking();
    const int userRank = RankOf(User());
    const SeatPoints umaPoint = Settle(ranking, state.SettingVaules[rules::SettingType::Uma]);
    rewardsDue_ = NormalMode();
    roles.presenter->SetStandings(ranking, umaPoint, [this] { GrantRewards(); });

    if (live) {
        Statistics::CountGame(state.LastBa, userRank, User().seisanPoint);
        ReportEventResult(userRank);
    }
    store::SaveData::RestartHalfwayData.Set({});
    RateCheck(false);
    // The first member is true for a hand that follows a record, so reporters can tell it from
    // live play.
    const GameResult result{!live, GraphBattleType(state), userRank, User().Point()};
    for (ResultReporter* reporter : roles.reporters) reporter->GameFinished(result);
}

void MahjongManager::GrantRewards() {
    // The exchange reads and clears the flag in one step, so a second call of the callback grants
    // nothing. The flag is also false from the start when NormalMode did not hold.
    if (!std::exchange(rewardsDue_, false)) return;
    // The rank is worked out anew at this moment, so the points must not change between the
    // standings and the rewards.
    for (ResultReporter* reporter : roles.reporters) reporter->GrantRewards(RankOf(User()));
}

void MahjongManager::ReportEventResult(int userRank) {
    const GameState& state = State();
    EventResult result{.rank = userRank,
                       .hora = state.SaveHoraCount,
                       .hoju = state.SaveHojuCount,
                       .reach = state.SaveReachCount,
                       .battleCount = state.KyokuBattleCount,
                       .playSeconds = static_cast<int>(state.GameStartDateTime.secsTo(platform::Now()))};
    if (state.GetsureiKaiMode) {
        // Without an event the id is 0. The points are put into the result only from
        // LocalSaveGetsureiKaiEventID upwards; below it tensu keeps its default, and that is also
        // what the statistics receive.
        const int eventId = roles.events->GetsureiKaiEventId().value_or(0);
        if (eventId >= store::RecordData::LocalSaveGetsureiKaiEventID) result.tensu = User().Point();
        roles.events->SetGetsureiKaiRank(result);
        Statistics::CountGetsureiKai(eventId, result, result.tensu);
    }
    if (state.DailyGameMode) {
        // Needs both a stored best score and a win counted in this game. Otherwise han, tensu and
        // description stay as they were, and the result is reported all the same.
        if (const auto& score = User().bestTensuInfo; score && state.SaveHoraCount > 0) {
            result.han = score->hanPoint;
            result.tensu = score->point;
            result.description = DescribeWin(*score);
        }
        roles.events->SetDailyRank(result);
        Statistics::CountDaily(roles.events->DailyEventId().value_or(0), result, User().Point());
    }
}

// True if at least one reporter answered true; with rateFlg set, none is asked.
bool MahjongManager::RateCheck(bool win) {
    if (rateFlg) return false;
    bool opened = false;
    // The |= does not short-circuit, so the remaining reporters are still called after one has
    // answered true.
    for (ResultReporter* reporter : roles.reporters) opened |= reporter->RateCheck(win);
    return opened;
}

}  // namespace game
