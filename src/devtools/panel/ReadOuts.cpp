/*
 * Turns what the rules and the computer player compute into text for the developer's log. The
 * functions keep no state of their own: they take a seat, a wall, a table or a list of results and
 * return a string, with single tiles written through Name and Names. KeyVertMentsuGetTest also
 * looks in the current IndexDictionary, so its text depends on what is loaded there.
 */
#include "devtools/panel/ReadOuts.h"

#include "devtools/shapes/ShapeKeys.h"
#include "online/text/NumberText.h"
#include "round/Text.h"
#include "rules/meld/MentsuText.h"
#include "rules/score/Hora.h"
#include "rules/shanten/DevAnalysis.h"
#include "rules/shanten/MentsuCut.h"
#include "rules/shanten/ShantenUtil.h"
#include "rules/shanten/SpecialForms.h"
#include "rules/tile/HaiUtility.h"
#include "store/debug/IndexDictionary.h"

namespace devtools::ReadOuts {
namespace {

using game::ToText;
using rules::HaiList;
using rules::IHai;
using rules::SeatView;
namespace ShantenUtil = rules::ShantenUtil;

constexpr int kDecimals = 3;

QString Name(IHai hai) {
    return ToText(ToString(hai.HaiName()));
}

/// Each tile's name, followed by `after`.
QString Names(rules::HaiSpan tiles, const char* after) {
    QString text;
    for (IHai hai : tiles) text += Name(hai) + after;
    return text;
}

HaiList SortedHand(const SeatView& seat) {
    return rules::HaiUtility::Sort(seat.GetAllTeHai());
}

// Writes one stored reading per line. A place is an index into `group`, so the meld 0, 1, 2 prints
// the first three tiles; a place outside the span prints a question mark instead of being read.
QString StoredReadings(const store::IndexDictionary::IndexDictionaryOutPut& entry, rules::HaiSpan group) {
    QString text;
    for (const auto& reading : entry.mentsuData) {
        for (const auto& meld : reading) {
            for (const int place : meld) text += place >= 0 && place < std::ssize(group) ? Name(group[place]) : "?";
            text += ' ';
        }
        text += '\n';
    }
    return text + '\n';
}

}  // namespace

QString Debug_Shantensu(const SeatView& seat) {
    const HaiList hand = seat.GetAllTeHai();
    return QString("シャンテン数:\n通常%1\n国士%2\n七対子%3")
        .arg(ShantenUtil::GetBestShanten(hand, seat.furoList, true))
        .arg(rules::Kokushimuso::GetShanten(hand))
        .arg(rules::Chitoitsu::GetShanten(hand));
}

QString Debug_TeHaiToIndex(const SeatView& seat) {
    const std::string index = ShantenUtil::TeHaiToIndex(seat.GetAllTeHai());
    // Goes from index to tiles and back, so two equal lines show that the index survives the trip.
    const std::string again = ShantenUtil::TeHaiToIndex(ShantenUtil::IndexToTeHai(index));
    return QString("%1\n%2\n%3桁").arg(ToText(index), ToText(again)).arg(index.size());
}

QString Debug_GetReachMoveHai(const SeatView& seat) {
    return "動かせる牌は\n" + Names(ShantenUtil::GetReachMoveAble(seat.GetAllTeHai(), seat.furoList), "\n");
}

QString Debug_GetMachiHai(const SeatView& seat, IHai discard) {
    QString text = Name(discard) + "がないとき\n";
    const rules::MachiInfoSet byType(ShantenUtil::GetMachiList(seat.GetAllTeHai(), seat.furoList, discard, true));
    for (const auto& waits : byType) {
        // front() below needs an element; a type without waits also gets no heading.
        if (waits.empty()) continue;
        text += ToText(rules::MachiInfo::GetName(waits.front().machiType)) + '\n';
        for (const rules::MachiInfo& wait : waits) text += Names(wait.hai, " ");
        text += '\n';
    }
    return text + "が来ればあがれる";
}

QString Debug_MentsuListAll(const SeatView& seat) {
    HaiList hand = seat.GetAllTeHai();
    if (hand.empty()) return {};
    // The last tile goes to the search apart from the others, so a hand of 14 is passed as 13 and
    // 1. The check above keeps back() and pop_back() off an empty list.
    const IHai last = hand.back();
    hand.pop_back();
    QString text;
    for (const rules::MentsuComp& reading : rules::MahjongUtil::GetAllMentsuComp(hand, seat.furoList, last, true)) {
        for (const rules::IMentsu& group : reading.AllMentsu()) text += Names(group.HaiList(), "") + '/';
        text += '\n';
    }
    return text;
}

QString GetMentsuAllPaturn(const SeatView& seat) {
    const auto [only, kaburi] = ShantenUtil::KoritsuMentsuSearch(seat.GetAllTeHai());
    const auto readings = ShantenUtil::GetAllMentsuPaturnNew(only, kaburi);
    const std::size_t groups = only.mentsuList.size() + only.mentsuKouhoList.size();
    // An estimate from the overlapping tiles, cubed, and the groups already set apart: 5 tiles and
    // 2 groups give 125 * 3 + 1 = 376.
    const std::size_t nodes = kaburi.size() * kaburi.size() * kaburi.size() * (groups + 1) + 1;
    QString text = QString("総ノード数 約%1\n全%2パターン\n\n").arg(nodes).arg(readings.size());
    for (std::size_t i = 0; i < readings.size(); ++i) {
        // Skipped readings still use up a number, so No.3 is the third of all readings and not the
        // third one printed.
        if (readings[i].GetShanten() != rules::kShantenTenpai) continue;
        text += QString("No.%1\n0シャンテン\n%2\n\n").arg(i + 1).arg(ToText(readings[i].Print()));
    }
    return text;
}

QString GetKoritsuHai(const SeatView& seat) {
    const auto [only, kaburi] = ShantenUtil::KoritsuMentsuSearch(seat.GetAllTeHai());
    return "孤立牌\n" + ToText(only.Print()) + "\nかぶり\n" + Names(kaburi, " ");
}

QString Test_Conbination(const SeatView& seat) {
    const HaiList hand = seat.GetAllTeHai();
    std::vector<ShantenUtil::MentsuSearchResult> results;
    std::vector<std::string> keys;
    int most = 0;
    ShantenUtil::DeepMentsuCombination(hand, rules::Kotsu::Find(hand), rules::Shuntsu::FindAll(hand), {}, results, keys,
                                       most);
    QString text = QString("allComb\nmax%1\n").arg(most);
    for (const std::string& key : keys) text += ToText(key) + '\n';
    return text;
}

QString AgariCheck(const SeatView& seat, IHai drawn, bool full) {
    // Starts from teHai and not GetAllTeHai, so that the caller decides which tile, if any, counts
    // as drawn.
    auto [only, kaburi] =
        ShantenUtil::KoritsuMentsuSearch(drawn.IsValid() ? rules::HaiUtility::With(seat.teHai, drawn) : seat.teHai);
    // The open melds join after the isolation pass, straight into its settled part, so the pass
    // itself does not see them.
    only.mentsuList.append(seat.furoList);
    const auto readings = rules::MahjongUtil::MentsuFindAll(kaburi, only, full);
    QString text = QString("length%1\n").arg(readings.size());
    for (const auto& reading : readings) {
        text += QString("シャン点%1 %2\n").arg(reading.GetShanten()).arg(ToText(reading.Print()));
    }
    return text;
}

QString UserGenbutsu(const SeatView& seat) {
    return Names(seat.genbutsuHai, "\n");
}

QString RR(const SeatView& seat) {
    QString text;
    for (const QString& key : TehaiKeyVert(seat.GetAllTeHai())) text += key + '\n';
    return text;
}

QString KeyVertMentsuGetTest(const SeatView& seat) {
    const auto& table = store::IndexDictionary::Current().outPutDict;
    // Sorted so that the keys, read in turn, cover the tiles from front to back.
    const HaiList hand = SortedHand(seat);
    rules::HaiSpan rest = hand;
    QString text;
    for (const QString& key : TehaiKeyVert(hand)) {
        if (key.isEmpty()) {
            text += "null\n";
        } else {
            text += table.contains(key) ? StoredReadings(table[key], rest) : "\n none data" + key + '\n';
        }
        // Each digit is a count of tiles, so the key's digits together move `rest` to the next
        // key's first tile: after 311 it starts five tiles further on. An empty key moves nothing.
        for (const QChar digit : key) rest = rest.subspan(digit.digitValue());
    }
    return text;
}

QString Debug_PrintYamaHai(rules::HaiSpan liveWall) {
    QString text = "山牌\n";
    for (std::size_t i = 0; i < liveWall.size(); ++i) text += QString("%1 %2\n").arg(i).arg(Name(liveWall[i]));
    return text;
}

QString Debug_PlayLog(const rules::TableView& table) {
    QString text;
    for (const rules::PlayLog& event : table.playLog) text += ToText(event.Print(table.seats.at(event.player).fan));
    return text;
}

QString DiscardOrder(game::MahjongAI::DahaiThinkResults results) {
    using Result = game::MahjongAI::DahaiThinkResult;
    constexpr std::array kTargetNames{"mentsu4", "kokushimuso", "chitoitsu"};
    if (results.empty()) return "いらない順\n";
    // Sort is a three-way comparison, negative when `a` goes first. The list is this function's
    // own copy, and equal results keep the order they came in.
    std::ranges::stable_sort(results, [](const Result& a, const Result& b) { return Result::Sort(a, b) < 0; });
    const Result& best = results.front();
    // The names are looked up by the number of targetMode and must keep its order.
    QString text = QString("state %1狙い\nいらない順\n").arg(kTargetNames.at(static_cast<int>(best.targetMode)));
    for (const Result& result : results) {
        // Points are shown relative to the first entry, which reads 0: with 12.5 there, a result
        // of 10 reads -2.5.
        text += Name(result.hai) + " 評価値" + online::FixedText(result.point - best.point, kDecimals) + '\n';
    }
    return text;
}

QString DealInChances(const SeatView& seat, const rules::IdCount& danger) {
    const auto& kinds = rules::MahjongUtil::HaiTypeList;
    float total = 0;
    for (IHai kind : kinds) total += static_cast<float>(danger[kind.Id()]);
    const auto lines = [&](rules::HaiSpan tiles) {
        QString text;
        for (IHai hai : tiles) {
            // With 30 of 200 the share is 0.15, shown as 15 percent. A total of 0 would make this
            // 0 / 0, so the shares are then set to 0.
            const float share = total > 0 ? static_cast<float>(danger[hai.Id()]) / total : 0;
            text += Name(hai) + ' ' + online::FixedText(share * 100, kDecimals) + "％\n";
        }
        return text;
    };
    return QString("シミュレーション%1回\n\n放銃する確率\n").arg(game::MahjongAI::kFoldSimulations) +
           lines(SortedHand(seat)) + "\nすべて\n" + lines(kinds);
}

}  // namespace devtools::ReadOuts
