#pragma once

#include <QString>

#include "round/ai/MahjongAI.h"
#include "rules/table/TableView.h"

/// What the rules and the computer player make of a hand, as texts for the developer's log. A seat's hand is its
/// concealed tiles with the drawn one.
namespace devtools::ReadOuts {

/// The shanten of each of the three winning forms.
QString Debug_Shantensu(const rules::SeatView& seat);
/// The hand's shape as an index, and that index after a round trip through tiles.
QString Debug_TeHaiToIndex(const rules::SeatView& seat);
/// The discards that allow riichi.
QString Debug_GetReachMoveHai(const rules::SeatView& seat);
/// The waits that are left after a discard.
QString Debug_GetMachiHai(const rules::SeatView& seat, rules::IHai discard);
/// The readings of a complete hand, a line each.
QString Debug_MentsuListAll(const rules::SeatView& seat);
/// The size of the slow search, and its tenpai readings.
QString GetMentsuAllPaturn(const rules::SeatView& seat);
/// The two parts of the isolation pass.
QString GetKoritsuHai(const rules::SeatView& seat);
/// The sets of melds that the slow search finds.
QString Test_Conbination(const rules::SeatView& seat);
/// The readings of one cut, of the concealed tiles and `drawn` if that is a tile.
QString AgariCheck(const rules::SeatView& seat, rules::IHai drawn, bool full);
/// The seat's safe tiles.
QString UserGenbutsu(const rules::SeatView& seat);
/// The hand's five keys.
QString RR(const rules::SeatView& seat);
/// What `IndexDictionary` holds for those keys.
QString KeyVertMentsuGetTest(const rules::SeatView& seat);

QString Debug_PrintYamaHai(rules::HaiSpan liveWall);
QString Debug_PlayLog(const rules::TableView& table);

/// The computer's discards, the best first.
QString DiscardOrder(game::MahjongAI::DahaiThinkResults results);
/// Each kind's share of the waits that the computer imagined.
QString DealInChances(const rules::SeatView& seat, const rules::IdCount& danger);

}  // namespace devtools::ReadOuts
