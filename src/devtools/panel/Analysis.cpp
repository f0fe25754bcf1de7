// The panel's read-out buttons.

#include "devtools/Commands.h"
#include "devtools/panel/MahjongDebugManager.h"
#include "devtools/panel/ReadOuts.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/table/TableUtil.h"
#include "rules/tile/HaiUtility.h"
#include "store/debug/MahjongDebugManager.h"

namespace devtools {
namespace {

using store::MahjongDebugManager::DebugLogPrint;
namespace MahjongAI = game::MahjongAI;

// The seat from whose point of view the unseen tiles are counted and the computer's checks run.
constexpr int kUser = 0;

void PrintToBothLogs(const QString& text) {
    DebugLogPrint(text);
    platform::Log(text);
}

/// The rules count the unseen tiles in two ways, from the hidden side and from the open side.
void CompareUnseenCounts(const rules::TableView& table) {
    // Turns the list of tiles into counts by id, so that it can be compared with the second result
    // entry by entry.
    const rules::IdCount listed = rules::CreateIDCount(rules::MahjongUtil::GetUnOpenhaiList(table, kUser));
    const rules::IdCount counted = rules::MahjongUtil::GetUnOpenhaiCount(table, kUser);
    for (rules::IHai kind : rules::MahjongUtil::HaiTypeList) {
        const int id = kind.Id();
        // Silent while the two agree. If id 5 is listed 3 times but counted twice, the line reads
        // "5 3 / 2".
        if (listed[id] != counted[id]) platform::Log(QString("%1 %2 / %3").arg(id).arg(listed[id]).arg(counted[id]));
    }
}

}  // namespace

void MahjongDebugManager::AddReadOuts() {
    // Makes a click action from a read-out that needs nothing but the user's seat. The function
    // pointers are captured by value, since the action outlives this call, and the view is fetched
    // at the click, so that it shows the hand of that moment.
    const auto ofHand = [this](QString (*readOut)(const rules::SeatView&),
                               void (*log)(const QString&) = DebugLogPrint) {
        return [this, readOut, log] { log(readOut(mahjongManager.User().View())); };
    };
    // Read-outs that need more than the seat, such as the wall or the whole table, have a lambda
    // of their own. Those given `PrintToBothLogs` also reach the platform's log; the other
    // `ofHand` entries go to the debug log alone.
    AddCommands(*readOuts,
                {{"シャンテン数", ofHand(ReadOuts::Debug_Shantensu)},
                 {"待ち牌", [this] { Debug_GetMachiHai(); }},
                 {"立直できる牌", ofHand(ReadOuts::Debug_GetReachMoveHai)},
                 {"CPUの打牌順", [this] { TestAIHora(); }},
                 {"放銃率", [this] { TestAIKikenPai(); }},
                 {"現物", ofHand(ReadOuts::UserGenbutsu)},
                 {"山牌", [this] { DebugLogPrint(ReadOuts::Debug_PrintYamaHai(mahjongManager.GetYamaHai())); }},
                 {"進行記録", [this] { DebugLogPrint(ReadOuts::Debug_PlayLog(mahjongManager.View())); }},
                 {"牌譜", [] { PrintToBothLogs(game::ReproductionManager::Data().GetStringFormat()); }},
                 {"和了形", ofHand(ReadOuts::Debug_MentsuListAll, PrintToBothLogs)},
                 {"面子パターン", ofHand(ReadOuts::GetMentsuAllPaturn, PrintToBothLogs)},
                 {"面子の探索", ofHand(ReadOuts::Test_Conbination)},
                 {"孤立牌", ofHand(ReadOuts::GetKoritsuHai)},
                 {"全カット", [this] { AgariCheckFull(); }},
                 {"簡易カット", [this] { AgariCheckRight(); }},
                 {"インデックス", ofHand(ReadOuts::Debug_TeHaiToIndex)},
                 {"キー", ofHand(ReadOuts::RR)},
                 {"キーの検索", ofHand(ReadOuts::KeyVertMentsuGetTest)}});
}

void MahjongDebugManager::Debug_GetMachiHai() {
    const game::PlayerBase& user = mahjongManager.User();
    // Without a discard there is nothing to work from, and the click prints nothing.
    if (const auto discard = user.GetDahai()) DebugLogPrint(ReadOuts::Debug_GetMachiHai(user.View(), *discard));
}

// The cuts take the latest draw even after it has been put away.
void MahjongDebugManager::AgariCheck(bool full) {
    const game::PlayerBase& user = mahjongManager.User();
    // The drawn tile is handed over separately from the view, with `full` choosing between the two
    // cuts that the buttons offer.
    DebugLogPrint(ReadOuts::AgariCheck(user.View(), user.GetTsumoHai().Hai(), full));
}

// Has the computer rank the discards of the user's hand, on a view held in a local variable. The
// ranking arrives in the callback, once the routine has got that far.
void MahjongDebugManager::TestAIHora() {
    rules::TableView table = mahjongManager.View();
    CompareUnseenCounts(table);
    // A reference into `table`, so that the sorting below also reaches the table that `DahaiThink`
    // receives.
    rules::SeatView& user = table.seats[kUser];
    rules::HaiUtility::SortInPlace(user.teHai);
    // Worked out after the sorting and from the open sets as well, then passed on as the starting
    // point of the ranking.
    const int shanten = rules::ShantenUtil::GetBestShantenAll(user.GetAllTeHai(), user.furoList, true);
    StartRoutine(MahjongAI::DahaiThink(table, kUser, shanten, user.tsumo, user.IsMenzen(), [](auto results) {
        DebugLogPrint(ReadOuts::DiscardOrder(std::move(results)));
    }));
}

// Estimates for the user's seat how dangerous the tiles are, by a number of simulations that
// `kFoldSimulations` sets, and prints the result beside the hand.
void MahjongDebugManager::TestAIKikenPai() {
    const rules::TableView table = mahjongManager.View();
    // The callback holds its own copy of the seat: `table` is local and may be gone when the
    // counts arrive. The hand printed is thus the one that the estimate began with.
    StartRoutine(MahjongAI::MentsuModelGuess(table, kUser, MahjongAI::kFoldSimulations,
                                             [user = table.seats[kUser]](const rules::IdCount& danger) {
                                                 DebugLogPrint(ReadOuts::DealInChances(user, danger));
                                             }));
}

}  // namespace devtools
