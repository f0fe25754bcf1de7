/*
 * Decides whether a seat is barred from a ron. The checks go from the seat's own discards to a win
 * missed in the same turn and then to one missed after riichi, and the first that applies is the
 * answer. Explain() passes that answer through and writes the reason only when a debug log is set.
 */
#include "rules/score/Hora.h"

namespace rules {
namespace {

bool MissedRonAfterReach(const Agari& agari) {
    bool inReach = false;
    for (const PlayLog& entry : agari.table.playLog) {
        if (entry.player != agari.seat) continue;
        // Tested before the flag is raised, so only wins missed after the seat's riichi entry
        // count.
        if (inReach && entry.IsMissedRon()) return true;
        inReach |= entry.playLogType == PlayLogType::Reach;
    }
    return false;
}

Furiten Explain(const Agari& agari, Furiten furiten, std::string_view reason, IHai hai) {
    if (!agari.table.debugLog) return furiten;
    std::string text(FanExtentions::GetName(agari.Player().fan));
    text.append(" ").append(agari.Player().playerName).append("\nフリテンであがれない\n ");
    agari.table.debugLog(text.append(reason).append(ToString(hai.HaiName())));
    return furiten;
}

}  // namespace

Furiten MahjongUtil::IsFuriten(IHai last, const Agari& agari, std::span<const MachiInfo> machiInfo) {
    // A win by one's own draw is not barred, nor is a ron when the settings allow it.
    if (!agari.IsRon() || agari.table.settings.IsOn(SettingType::FuritenAgari)) return Furiten::None;

    const std::vector<int> waits = ShantenUtil::GetMachiIds(machiInfo);
    const HaiList& discards = agari.Player().daHaiAllList;
    // One discarded wait bars all of them: waiting on 3 and 6 with a 6 discarded, a ron on the 3
    // fails too. The log then names the 6, not the winning tile.
    if (const auto waited = std::ranges::find_first_of(discards, waits, {}, &IHai::Id); waited != discards.end()) {
        return Explain(agari, Furiten::OwnDiscard, "捨てた牌であがっている\n", *waited);
    }
    if (agari.Player().doujunFuritenFlag) {
        return Explain(
            agari, Furiten::SameTurn,
            "自分のツモが来る前に相手が自分のアガリ牌を捨ててロンしなかったもしくはフリテンで出来なかった\n ", last);
    }
    if (MissedRonAfterReach(agari)) {
        return Explain(agari, Furiten::MissedAfterReach, "リーチ時にロンをキャンセルした\n", last);
    }
    return Furiten::None;
}

}  // namespace rules
