/*
 * Decides whether a tile completes a winning hand and what that win is worth. `IsHora` takes the
 * complete readings from `GetAllMentsuComp`, refuses a ron in furiten, then lets `Score` rate each
 * reading and keeps the best by `Beats`. `Score` may mark a group of its reading as open, and it
 * writes the reason for a refusal to the shared `error`. A text can therefore stand there although
 * another reading won, so a caller has to look at the result first. `ShisanPutoHora` is a separate
 * path for tiles that are not complete.
 */
#include "rules/score/Hora.h"

#include <tuple>

#include "rules/meld/MentsuText.h"
#include "rules/shanten/MentsuCut.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/shanten/SpecialForms.h"
#include "rules/yaku/MatchYaku.h"

namespace rules {
namespace {

/// The two-han minimum applies from this many honba on.
constexpr int kHanShibariHonba = 5;

/// Marks the group that a ron completed as open. A triplet stays concealed if the tile can be read as completing
/// another group.
void MarkRon(MentsuComp& comp) {
    IMentsu* completed = nullptr;
    for (IMentsu& member : comp.AllMentsu()) {
        if (member.IsOpen() || member.NakiType() != NakiType::NakiPass || !member.HoldsKind(comp.Last().Id())) continue;
        // A triplet found first gives way to a later match; a pair or run does not. With 111m and
        // 123m and a ron on 1m, the run is opened and the triplet stays concealed.
        if (!completed || completed->Is<Kotsu>()) completed = &member;
    }
    if (completed) completed->SetIsOpen(true);
}

bool IsHanShibari(const TableView& table) {
    return table.settings.IsOn(SettingType::HanShibari) && table.Honba >= kHanShibariHonba;
}

/// A replay does not know the hands before it, but one that was published as a yakuman without being one was the
/// eighth.
bool IsParenchan(const Agari& agari) {
    const TableView& table = agari.table;
    if (!agari.Player().IsDealer() || !table.settings.IsOn(SettingType::Local_Parenchan)) return false;
    // The live counter must read exactly 7; one that has gone on to 8 gives false. In a replay, 0
    // is also the han of a genuine yakuman, so the answer means something only once `Score` has
    // found none in the hand.
    return table.isReplay ? table.publishedHan == 0 : table.RenchanOyaCount >= kWinsBeforeParenchan;
}

std::optional<TensuInfo> Score(MentsuComp& comp, const Agari& agari, std::string& error) {
    const MachiInfoSet waits(ShantenUtil::GetMentsuCompMachiList(comp));  // Before the marking hides the wait.
    if (agari.IsRon() && !agari.simulation) MarkRon(comp);

    const YakuCase hand{agari, comp, waits};
    const YakuList yaku = MahjongUtil::GetMatchYaku(hand);
    if (yaku.empty()) {
        error = kNoYakuError;
        return std::nullopt;
    }
    int yakuHanSum = 0;
    TensuInfo score = MahjongUtil::GetTensuInfo(hand, yaku, yakuHanSum);
    // Dora are not in `yakuHanSum`: one han of yaku with three dora scores four han and is still
    // refused here, while a yakuman passes with 999.
    if (yakuHanSum <= 1 && IsHanShibari(agari.table)) {
        error = kHanShibariError;
        return std::nullopt;
    }
    // Both refusals come first, so the eighth win still needs a yaku. It replaces a counted
    // yakuman too, but not one of the hand's own, whose sum is at least 999.
    if (yakuHanSum < TensuInfo::YakumanHanPoint && IsParenchan(agari)) {
        return MahjongUtil::YakumanTensuInfo(YakuManName::Parenchan, Fan::Ton, comp, waits);
    }
    return score;
}

/// Whether the winning tile itself, not another copy, lies in the group that its wait names: the reading to show.
bool FitsWait(const TensuInfo& score) {
    const MachiInfoSet& waits = score.machiInfo;
    const IHai last = score.mentsuComp.Last();
    const auto& members = score.mentsuComp.AllMentsu();
    const auto holder = std::ranges::find_if(members, [last](const IMentsu& member) { return member.Holds(last); });
    if (holder == members.end() || holder->NakiType() != NakiType::NakiPass) return false;

    if (std::ranges::count(score.matchiYakuList, YakuBase(YakuName::Pinfu)) > 0) {
        const int middle = holder->IdentifierHai().Number();
        return holder->Is<Shuntsu>() && last.Number() != middle && middle >= 3 && middle <= 7;
    }
    if (holder->Is<Toitsu>()) return waits.Has(MachiType::Tanki) && score.mentsuComp.Janto();
    if (holder->Is<Kotsu>()) return waits.Has(MachiType::Shanpon);
    return waits.Has(MachiType::Penchan) || waits.Has(MachiType::Kanchan) || waits.Has(MachiType::Ryanmen);
}

/// On equal points a yakuman of the hand's own outranks a counted one and the eighth win.
auto Rank(const TensuInfo& score) {
    const YakuBase& first = score.matchiYakuList.front();
    const bool isOwnYakuman = first.IsYakuman() && !first.Is(YakuManName::Parenchan);
    // Compared from left to right. A counted yakuman and one of the hand's own both give a
    // non-dealer 32000; the flag must come before the han there, because the counted one has 13 or
    // more and the other 0.
    return std::tuple(score.point, isOwnYakuman, score.hanPoint, score.fuPoint);
}

bool Beats(const TensuInfo& later, const TensuInfo& best) {
    // On a tie the later reading takes over if it fits the wait, even from one that fits as well;
    // otherwise the earlier one stays.
    return Rank(later) == Rank(best) ? FitsWait(later) : Rank(later) > Rank(best);
}

std::string Describe(const TensuInfo& score, int number) {
    std::string text = "No." + std::to_string(number) + '\n' + score.mentsuComp.Print();
    for (const auto& waits : score.machiInfo) {
        for (const MachiInfo& wait : waits) {
            text.append(MachiInfo::GetName(wait.machiType)).append(" ").append(PrintNames(wait.hai)).append("\n");
        }
    }
    for (const FuType& line : score.fuTypeList) text += line.Print() + '\n';
    text += "計" + std::to_string(score.fuPoint) + "符\n";
    for (const HanType& line : score.hanTypeList) text += line.Print() + '\n';
    return text + "計" + std::to_string(score.hanPoint) + "翻\n計" + std::to_string(score.point) + "点\n\n";
}

}  // namespace

std::vector<MentsuComp> MahjongUtil::GetAllMentsuComp(HaiSpan haiList, MentsuSpan furoList, IHai last, bool full) {
    HandTiles tiles(haiList);
    tiles.push_back(last);
    std::vector<MentsuComp> readings;
    if (const auto orphans = Kokushimuso::Read(tiles, last)) return {*orphans};
    if (const auto pairs = Chitoitsu::Read(tiles, last)) readings.push_back(*pairs);
    if (ShantenUtil::GetBestShanten(tiles, furoList, full) != kShantenComplete) return readings;

    ForEachReading(tiles, furoList, full, 4, [&readings, last](const MentsuCombination& reading) {
        // Four melds and a pair give 8 - 8 - 0 - 1 = -1; four melds without a pair give 0 and are
        // passed over.
        if (reading.GetShanten() != kShantenComplete) return;
        if (!reading.amari.empty() || reading.mentsuKouhoList.size() != 1) return;  // More tiles than a hand has.
        readings.push_back(MentsuComp::Create(reading.mentsuList, reading.mentsuKouhoList, last));
    });
    return readings;
}

std::optional<TensuInfo> MahjongUtil::IsHora(HaiSpan haiList, IHai last, const Agari& agari, std::string& error) {
    const MentsuSpan furoList = agari.Player().furoList;
    const bool full = !agari.simulation;
    std::vector<MentsuComp> readings = GetAllMentsuComp(haiList, furoList, last, full);
    if (readings.empty()) return std::nullopt;
    // Tested after the tiles are known to be complete, so that a tile that does not fit leaves
    // `error` untouched. The waits are those of the hand without `last`.
    if (agari.IsRon() &&
        IsFuriten(last, agari, ShantenUtil::GetMachiList(haiList, furoList, {}, full)) != Furiten::None) {
        error = kFuritenError;
        return std::nullopt;
    }

    const bool isLogged = agari.table.debugMode && agari.table.debugLog;
    std::string logged;
    int candidates = 0;
    std::optional<TensuInfo> best;
    for (MentsuComp& reading : readings) {
        // A refused reading does not end the search, since the same tiles may have a yaku in
        // another reading.
        std::optional<TensuInfo> score = Score(reading, agari, error);
        if (!score) continue;
        if (isLogged) logged += Describe(*score, candidates++);
        if (!best || Beats(*score, *best)) best = std::move(score);
    }
    if (isLogged) agari.table.debugLog(agari.Player().playerName + '\n' + logged);
    return best;
}

std::optional<TensuInfo> MahjongUtil::ShisanPutoHora(HaiSpan haiList, IHai last, const TableView& table, int seat) {
    if (!table.settings.IsOn(SettingType::Local_ShisanPuto)) return std::nullopt;
    const SeatView& winner = table.seats[seat];
    HandTiles tiles(haiList);
    tiles.push_back(last);
    // Tiles that already form an ordinary complete hand are left to `IsHora`.
    if (ShantenUtil::GetBestShantenAll(tiles, winner.furoList, true) == kShantenComplete) return std::nullopt;
    const std::optional<MentsuComp> reading = ShisanPuto::JudgeMatch(tiles, last, table, seat);
    if (!reading) return std::nullopt;
    return YakumanTensuInfo(YakuManName::ShisanPuto, winner.fan, *reading);
}

}  // namespace rules
