/*
 * Lists what a winning hand is worth, one line for each source of han or fu, so that the same
 * lines serve for display and for the total. Han come from the matched yaku, followed by the dora.
 * Fu start from a base line and gain lines for the groups, the pair and the wait, unless seven
 * pairs or pinfu settle them early. GetHan() and GetFu() then add up the points.
 */
#include "rules/score/HanFu.h"

#include <numeric>

#include "rules/score/TensuInfo.h"

namespace rules {
namespace {

using DoraType = HanType::DoraType;

int SumOfPoints(const auto& lines) {
    return std::accumulate(lines.begin(), lines.end(), 0, [](int sum, const auto& line) { return sum + line.point; });
}

/// A tile counts once for each dora of its kind.
int CountDora(HaiSpan tiles, HaiSpan dora) {
    int count = 0;
    for (IHai hai : dora) count += static_cast<int>(std::ranges::count(tiles, hai.Id(), &IHai::Id));
    return count;
}

void AddDoraLines(const YakuCase& hand, std::vector<HanType>& lines) {
    const HandTiles tiles = hand.comp.AllHai();
    const auto add = [&](const char* word, DoraType type, int count) {
        // A count of zero leaves no line, one gives the bare word, and three gives the word with a
        // 3 behind it and 3 han.
        if (count > 0) lines.push_back({count == 1 ? word : word + std::to_string(count), count, type});
    };
    const Agari& agari = hand.agari;
    // first(1) needs at least one tile, hence the check. With a single dora the rest is empty, so
    // there is no line for kan dora.
    if (const HaiSpan dora = agari.table.doraHaiList; !dora.empty()) {
        add("ドラ", DoraType::Dora, CountDora(tiles, dora.first(1)));
        add("カンドラ", DoraType::KanDora, CountDora(tiles, dora.subspan(1)));
    }
    // The tiles beneath count only for a seat in riichi, and not in a simulation.
    if (const HaiSpan ura = agari.table.uraDoraHai; !ura.empty() && agari.Player().reach && !agari.simulation) {
        add("裏ドラ", DoraType::Uradora, CountDora(tiles, ura.first(1)));
        add("カン裏ドラ", DoraType::KanUraDora, CountDora(tiles, ura.subspan(1)));
    }
    if (hand.IsOn(SettingType::Akadora)) {
        add("赤ドラ", DoraType::Akadora, static_cast<int>(std::ranges::count_if(tiles, &IHai::IsAka)));
    }
}

FuType Futei() {
    return {"副底", 20};
}

FuType MenzenKafu() {
    return {"門前加符", 10};
}

FuType Fixed(const char* name, int point) {
    return {.name = name, .point = point, .fixedFu = true};
}

/// Two fu for an open triplet of simples, doubled when concealed, doubled for terminals and honours, times four for a
/// quad.
FuType TripletLine(const IMentsu& member) {
    const bool isQuad = member.Is<Kantsu>();
    // A triplet completed by ron is marked open and so scores as open. For a quad the call type
    // decides instead.
    const bool isConcealed = isQuad ? member.NakiType() == NakiType::AnKan : !member.IsOpen();
    const bool isYaochu = member.IdentifierHai().IsYaochu();
    std::string name = isConcealed ? "暗" : "明";
    name.append(isQuad ? "槓" : "刻").append(isYaochu ? "幺九牌" : "中張牌");
    // A concealed quad of honours gives 8 x 2 x 2 = 32, an open triplet of simples 2 x 1 x 1 = 2.
    return {std::move(name), (isQuad ? 8 : 2) * (isConcealed ? 2 : 1) * (isYaochu ? 2 : 1), {}, {member}};
}

void AddPairLines(const YakuCase& hand, std::vector<FuType>& lines) {
    const std::optional<IMentsu> pair = hand.comp.Janto();
    if (!pair) return;
    const IHai hai = pair->IdentifierHai();
    // The checks are independent: a pair of the wind that is both the seat's and the round's earns
    // two lines, 4 fu in all.
    if (hai.IsWind(hand.agari.Player().fan)) lines.push_back({"雀頭門風牌", 2, {}, {*pair}});
    if (hai.IsWind(hand.agari.table.Ba)) lines.push_back({"雀頭圏風牌", 2, {}, {*pair}});
    if (hai.IsDragon()) lines.push_back({"雀頭三元牌", 2, {}, {*pair}});
}

void AddWaitLine(const MachiInfoSet& waits, std::vector<FuType>& lines) {
    // The first type present ends the search, so a hand that can be read as several of these waits
    // still gets 2 fu once. Other waits add no line.
    for (MachiType type : {MachiType::Tanki, MachiType::Penchan, MachiType::Kanchan}) {
        if (!waits.Has(type)) continue;
        lines.push_back({std::string(MachiInfo::GetName(type)), 2});
        for (const MachiInfo& wait : waits[type]) {
            if (wait.machiMentsu) lines.back().mentsu.push_back(*wait.machiMentsu);
        }
        return;
    }
}

}  // namespace

int HanType::GetHan(std::span<const HanType> list) {
    // Means han only for a list without yakuman lines, since their points are negative markers.
    return SumOfPoints(list);
}

std::string HanType::Print() const {
    if (point == YakumanHan) return name + " 役満";
    if (point == DoubleYakumanHan) return name + " ダブル役満";
    return name + ' ' + std::to_string(point) + "翻";
}

int FuType::GetFu(std::span<const FuType> list) {
    // Only the first line is looked at for this. The 25 fu of seven pairs are thus returned as
    // they are, while other sums go through UpperCut().
    if (!list.empty() && list.front().fixedFu) return list.front().point;
    return MahjongUtil::UpperCut(SumOfPoints(list), 10);
}

std::string FuType::Print() const {
    return name + ' ' + std::to_string(point) + "符";
}

std::vector<HanType> MahjongUtil::GetHanType(const YakuCase& hand, const YakuList& matchYakuList, int& yakuHanSum) {
    std::vector<HanType> lines;
    lines.reserve(matchYakuList.size() + 2);
    for (const YakuBase& yaku : matchYakuList) {
        // A yaku worth nothing for this hand, open or closed, gets no line.
        const int han = yaku.IsYakuman() ? 0 : yaku.Han(hand.agari.menzen);
        if (han > 0) lines.push_back({std::string(yaku.Text()), han});
        yakuHanSum += han;
    }
    // Added after the sum is complete, so yakuHanSum holds the han of yaku alone and dora cannot
    // pass for one.
    AddDoraLines(hand, lines);
    return lines;
}

std::vector<FuType> MahjongUtil::GetFuType(const YakuCase& hand, const YakuList& matchYakuList) {
    const Agari& agari = hand.agari;
    // These hands skip the count below. Pinfu by draw is fixed at 20 without the 2 for the draw,
    // and by ron it gets 20 + 10 = 30.
    for (const YakuBase& yaku : matchYakuList) {
        if (yaku.Is(YakuName::Chitoitsu)) return {Fixed("七対子", 25)};
        if (yaku.Is(YakuName::Pinfu) && agari.IsTsumo()) return {Fixed("平和ツモ", 20)};
        if (yaku.Is(YakuName::Pinfu)) return {Futei(), MenzenKafu()};
    }

    std::vector<FuType> lines;
    lines.reserve(8);
    lines.push_back(Futei());
    if (agari.IsTsumo()) lines.push_back({"ツモ符", 2, {hand.comp.Last()}});
    // A closed hand gets this on a ron only. With one concealed triplet of terminals and a middle
    // wait that makes 20 + 10 + 8 + 2 = 40.
    if (agari.IsRon() && agari.Player().IsMenzen()) lines.push_back(MenzenKafu());
    for (const IMentsu& member : hand.comp.AllMentsu()) {
        if (member.Is<Kotsu>() || member.Is<Kantsu>()) lines.push_back(TripletLine(member));
    }
    AddPairLines(hand, lines);
    AddWaitLine(hand.machiInfoSet, lines);
    return lines;
}

}  // namespace rules
