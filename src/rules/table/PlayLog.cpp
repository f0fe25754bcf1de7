/*
 * Writes one log entry as a line of text from the seat's wind, the name of the event and the tile.
 */
#include "rules/table/PlayLog.h"

namespace rules {
namespace {

// The names stand in the order of `PlayLogType`, one for each value.
constexpr std::array<std::string_view, 12> kPlayLogName{"ツモ",     "打牌",   "チー",           "ポン",
                                                        "暗槓",     "大明槓", "加槓",           "立直",
                                                        "ツモ和了", "ロン",   "ロンキャンセル", "立直後ロン不可"};

}  // namespace

std::string PlayLog::Print(Fan fan) const {
    std::string text(FanExtentions::GetName(fan));
    // `Tsumo` is -1, so the index is shifted by one: `Dahai`, 0, takes the second name.
    text.append("家 ").append(kPlayLogName.at(static_cast<int>(playLogType) + 1));
    return text.append(" ").append(ToString(hai.HaiName())).append("\n");
}

}  // namespace rules
