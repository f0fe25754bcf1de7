// What is counted and posted after every live hand.

#include <algorithm>

#include "round/Text.h"
#include "round/ai/AIParameters.h"
#include "round/result/PaifuHanemanInfo.h"
#include "round/result/Statistics.h"
#include "round/table/MahjongManager.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/tile/HaiUtility.h"
#include "scene/orientation/DeviceOrientationDetector.h"
#include "store/debug/MahjongDebugManager.h"

namespace game {
namespace {

using rules::SettingType;

constexpr auto kPortrait = "縦";
constexpr auto kLandscape = "横";

// The monthly mode is tested before the daily one. Otherwise LastBa alone decides, so rounds added
// by an extension don't change the type.
int HistoryBattleType(const GameState& state) {
    if (state.GetsureiKaiMode) return -1;
    if (state.DailyGameMode) return -2;
    return state.LastBa == 1 ? 0 : 1;
}

/// Of the levels counted from 1, to the seven digits of single precision.
QString CpuLevelAverage(const rules::RuleValues& values) {
    const int sum = values[SettingType::Player1_CPULevel] + values[SettingType::Player2_CPULevel] +
                    values[SettingType::Player3_CPULevel];
    // Dividing by 3.0 keeps the fraction. Stored levels 1, 2 and 2 give 1 + 5 / 3, written as
    // 2.666667.
    return QString::number(1 + sum / 3.0, 'g', 7);
}

}  // namespace

// Has to run after the points have moved and before the deal does: the history line takes the
// user's new total, but the round, counter and deposit that the hand was played with.
void MahjongManager::KyokuEndRecord() {
    GameState& state = State();
    if (BooksHand()) {
        // The search stops at the first riichi in the log, so the user counts as the first to
        // declare only if that entry is theirs, not if they followed another seat.
        const auto firstReach =
            std::ranges::find(state.PlayLog, rules::PlayLogType::Reach, &rules::PlayLog::playLogType);
        Statistics::CountHand(User(), firstReach != state.PlayLog.end() && firstReach->player == User().Index());
        state.SaveReachCount += User().IsReached();
        ++state.KyokuBattleCount;
        KyokuEndServerDataSet();
    }
    if (store::Debug().DebugMode && store::Debug().ReproductionLocalSave) ReproductionManager::RecordSaveLocal();
    // These have one hand only; other games show their advert when the deal passes.
    if ((IsReplay() || state.DailyGameMode) && !state.TutorialMode) OfferInterstitial();
}

// Fills in what is known for every hand, whatever its ending. The end type and the details of a
// win are set in BookWin, and plusPoint in MovePoints.
void MahjongManager::KyokuEndServerDataSet() {
    const GameState& state = State();
    const PlayerBase& user = User();
    ServerHistoryData& line = serverHistoryData;
    line.point = user.Point();
    line.junmoku = GetBestTurn();
    line.bakaze = state.Ba;
    line.jikaze = user.Fan();
    line.honba = state.Honba;
    // The deposit is kept in points, so 2000 means two sticks. ShowWinResults clears it, which is
    // why it is read before the results appear.
    line.reachCount = state.KyotakuPoint / kReachStick;
    line.dora = state.doraHaiList;
    line.uraDora = state.uraDoraHai;
    line.rank = RankOf(user);
    line.lastShanten = rules::ShantenUtil::GetBestShantenAll(user.Hand(), user.Melds(), true);
    line.isReach = user.IsReached();
    line.isResumed = state.RestartHalfwayMode;
    line.isDaily = state.DailyGameMode;
    // Leaves out the first seat. The names are appended to the list, so a second call on the same
    // line would add them again.
    for (const PlayerBase* seat : std::span(seats_).subspan(1)) line.aiLevel << seat->aIParameters->name;
    line.playerTeHai = rules::HaiUtility::Sort(user.Hand());
    line.nakiHai = tiles::ToHaiList(user.NakiHai().HaiList());
    line.deviceOrientation = scene::DeviceOrientationDetector::Horizontal() ? kLandscape : kPortrait;
}

// Sends what KyokuEndServerDataSet and the booking have gathered, so it comes at the very end of a
// settlement. The rank is posted as 0 until the game is over, which makes shukyoku matter here:
// the deal should have been settled first where it can be.
void MahjongManager::ServerSendHistory() {
    if (!BooksHand() || store::Debug().NotDataSend) return;
    const ServerHistoryData& line = serverHistoryData;
    const FormFields fields = {
        {"data", line.GetHistoryString()},
        {"resultType", line.EndTypeText()},
        {"vertical", line.deviceOrientation == kPortrait ? "0" : "1"},
        {"rank", QString::number(shukyoku ? line.rank : 0)},
        {"battleType", QString::number(HistoryBattleType(State()))},
        {"cpuLevelAvarage", CpuLevelAverage(State().SettingVaules)},
    };
    for (ResultReporter* reporter : roles.reporters) reporter->PostHandResult(fields);
}

void MahjongManager::UploadWin() {
    // With sending switched off nothing is posted, but the replay can still be saved locally.
    if (store::Debug().NotDataSend) {
        if (store::Debug().ReproductionLocalSave) ReproductionManager::RecordSaveLocal();
        return;
    }
    // Needs a scored hand, which BookWin ensures by calling this only when the user is among the
    // winners. After a tsumo the score's point is already the sum of the rounded shares, as
    // PayWinners has replaced it.
    const rules::TensuInfo& score = *User().bestTensuInfo;
    // Turns the matched yaku into flags by enum value. They are posted as strings of 50 and 25
    // digits, in which the position tells the yaku.
    const PaifuHanemanInfo info(score);
    const FormFields fields = {
        {"description", ToText(score.MankanText()) + ' '},
        {"han", QString::number(score.hanPoint)},
        {"data", ReproductionManager::Data().GetStringFormat()},
        {"platform", "0"},
        {"point", QString::number(info.point)},
        {"filterYaku", PaifuHanemanInfo::StringToArrayFormat(info.yakuNameInfo)},
        {"filterYakuman", PaifuHanemanInfo::StringToArrayFormat(info.yakumanNameInfo)},
        {"manganType", QString::number(static_cast<int>(info.mankanType))},
    };
    for (ResultReporter* reporter : roles.reporters) reporter->UploadWin(fields);
}

}  // namespace game
