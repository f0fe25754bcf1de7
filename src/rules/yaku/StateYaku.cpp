/*
 * Grants the yaku that depend on how the hand was played, largely by searching the play log from
 * its end or from one of the winner's own entries. `AddStateYaku` checks them in the order of
 * display and appends to the caller's list. The two reach tests rely on it having checked `reach`
 * first.
 */
#include "rules/yaku/Pattern.h"

namespace rules {
namespace {

using Log = std::span<const PlayLog>;

/// The log from the seat's first entry of that type on; empty when there is none.
Log From(Log log, PlayLogType type, int seat) {
    return {std::ranges::find_if(log, [=](const PlayLog& entry) { return entry.Is(type, seat); }), log.end()};
}

/// The latest event of play: a ron that some seat let pass changes nothing for the winner.
const PlayLog* LastEvent(Log log) {
    while (!log.empty() && log.back().IsMissedRon()) log = log.first(log.size() - 1);
    return log.empty() ? nullptr : &log.back();
}

bool HasCall(Log log) {
    return std::ranges::any_of(log, &PlayLog::IsCall);
}

std::optional<YakuManName> FirstTurnYakuman(const Agari& agari) {
    const TableView& table = agari.table;
    if (agari.Player().IsDealer()) {
        if (table.IsFirstDraw(agari.seat)) return YakuManName::Tenho;
    } else if (agari.IsTsumo()) {
        if (table.IsFirstDraw(agari.seat)) return YakuManName::Chiho;
    } else if (table.settings.IsOn(SettingType::Local_Renho)) {
        // The win must come before the seat's own first draw, with no call by anyone so far.
        if (From(table.playLog, PlayLogType::Tsumo, agari.seat).empty() && !HasCall(table.playLog)) {
            return YakuManName::Renho;
        }
    }
    return std::nullopt;
}

bool IsChankan(const Agari& agari) {
    const PlayLog* last = LastEvent(agari.table.playLog);
    // A missed ron logged after the `KaKan` is skipped, so another seat can still win on that kan.
    return last && last->playLogType == PlayLogType::KaKan && last->player != agari.seat;
}

bool IsDoubleReach(const Agari& agari) {
    const Log log = agari.table.playLog;
    const Log sinceFirstDraw = From(log, PlayLogType::Tsumo, agari.seat);
    // Entry 0 is the seat's first draw, so the reach must be entry 1; the size test guards that
    // index. The part of the log before the draw must hold no call.
    return sinceFirstDraw.size() >= 2 && sinceFirstDraw[1].playLogType == PlayLogType::Reach &&
           !HasCall(log.first(log.size() - sinceFirstDraw.size()));
}

/// Any call ends the chance, even the kan that is being robbed; so does a draw other than the winning one.
bool IsIppatsu(const Agari& agari) {
    const Log sinceReach = From(agari.table.playLog, PlayLogType::Reach, agari.seat);
    // A ron before the next draw gives size 0 and a win on that draw gives 1, while any entry
    // after the draw makes it at least 2. With no reach in the log both spans are empty and the
    // test passes, hence the caller's check.
    return agari.menzen && !HasCall(sinceReach) && From(sinceReach, PlayLogType::Tsumo, agari.seat).size() <= 1;
}

bool IsRinshanKaiho(const Agari& agari) {
    const Log log = agari.table.playLog;
    // The size test also keeps `back()` off an empty log.
    if (!agari.IsTsumo() || log.size() < 3 || !log.back().Is(PlayLogType::Tsumo, agari.seat)) return false;
    const PlayLog* before = LastEvent(log.first(log.size() - 1));
    return before && before->IsKan() && before->player == agari.seat;
}

void AddWindTriplets(const Pattern& hand, YakuList& list) {
    if ((hand.triplets & kWinds) == 0) return;
    const Fan seatWind = hand.agari.Player().fan;
    const Fan roundWind = hand.agari.table.Ba;
    for (const IMentsu& triplet : hand.comp.KotsuKantsu()) {
        if (triplet.IdentifierHai().IsWind(seatWind)) {
            // A wind of both seat and round gives one `Renpu` of 2 han instead of two entries.
            list.emplace_back(seatWind == roundWind ? YakuName::Renpu : YakuName::Jikaze, seatWind);
        } else if (triplet.IdentifierHai().IsWind(roundWind)) {
            list.emplace_back(YakuName::Bakaze, roundWind);
        }
    }
}

}  // namespace

void AddStateYaku(const Pattern& hand, YakuList& list) {
    const Agari& agari = hand.agari;
    if (const auto yakuman = FirstTurnYakuman(agari)) list.push_back(*yakuman);
    if (IsChankan(agari)) list.push_back(YakuName::Chankan);
    if (agari.Player().reach) {
        list.push_back(IsDoubleReach(agari) ? YakuName::DoubleReach : YakuName::Reach);
        if (IsIppatsu(agari)) list.push_back(YakuName::Ippatsu);
    }
    if (agari.IsTsumo() && agari.menzen) list.push_back(YakuName::MenzenTsumo);
    // A win on the draw after a kan excludes `Haitei`, even when `Turn` is 0.
    if (IsRinshanKaiho(agari)) {
        list.push_back(YakuName::RinshanKaiho);
    } else if (agari.table.Turn == 0) {
        list.push_back(agari.IsTsumo() ? YakuName::Haitei : YakuName::Houtei);
    }
    AddWindTriplets(hand, list);
}

}  // namespace rules
