/*
 * Turns hands into digit strings and back, and runs the rules' shanten search on them.
 * TehaiKeyVert sends the counts of each tile type through KeyOf, while HandOfCounts builds a hand
 * from a line of counts and numbers its tiles. BestReadingsText prints those numbers, so it needs
 * a hand whose OriginalIDs are places.
 */
#include "devtools/shapes/ShapeKeys.h"

#include <QStringList>
#include <algorithm>

#include "rules/shanten/MentsuCut.h"
#include "rules/shanten/ShantenUtil.h"

namespace devtools {
namespace {

using Readings = std::vector<rules::MentsuCombination>;

// An empty list gives kShantenWorst.
int LeastShanten(const Readings& readings) {
    int least = rules::kShantenWorst;
    for (const auto& reading : readings) least = std::min(least, reading.GetShanten());
    return least;
}

// Places are in hexadecimal so that each one below 16 takes a single character: place 13 is D.
QStringList Places(rules::MentsuSpan groups) {
    QStringList texts;
    for (const rules::IMentsu& group : groups) {
        QString& text = texts.emplace_back();
        for (rules::IHai hai : group.HaiList()) text += QString::number(hai.OriginalID(), 16).toUpper();
    }
    return texts;
}

}  // namespace

// Only the outer zeros go. Counts 0,0,2,1,1,0,1,0,0 give "21101", where the inner zero keeps the
// gap. All zeros give an empty key.
QString KeyOf(std::span<const int> counts) {
    while (!counts.empty() && counts.front() == 0) counts = counts.subspan(1);
    while (!counts.empty() && counts.back() == 0) counts = counts.first(counts.size() - 1);
    QString key;
    for (const int count : counts) key += QChar('0' + count);
    return key;
}

std::array<QString, 5> TehaiKeyVert(rules::HaiSpan hand) {
    std::array<std::array<int, 9>, 5> counts{};
    for (rules::IHai hai : hand) ++counts[static_cast<int>(hai.HaiType())][hai.Number() - 1];
    std::array<QString, 5> keys;
    std::ranges::transform(counts, keys.begin(), KeyOf);
    return keys;
}

rules::HaiList HandOfCounts(const QString& line) {
    rules::HaiList hand;
    for (int id = 0; id < line.size(); ++id) {
        const rules::IHai kind = rules::IHai::FromId(id);
        // digitValue is -1 for a character that is no digit, so it adds no tile.
        for (int copy = 0; kind.IsValid() && copy < line[id].digitValue(); ++copy) {
            hand.push_back(kind);
            hand.back().SetOriginalID(static_cast<int>(hand.size()) - 1);
        }
    }
    return hand;
}

QString BestReadingsText(rules::HaiSpan hand) {
    const Readings readings = rules::ShantenUtil::GetAllMentsuPaturn(hand, {}, true);
    const int least = LeastShanten(readings);
    QStringList texts;
    for (const auto& reading : readings) {
        // Readings that tie for the least are all kept.
        if (reading.GetShanten() != least) continue;
        texts << (Places(reading.mentsuList) + Places(reading.mentsuKouhoList)).join(',');
    }
    return texts.join('_');
}

CutShanten CompareCuts(rules::HaiSpan hand) {
    const auto [only, kaburi] = rules::ShantenUtil::KoritsuMentsuSearch(hand);
    Readings full;
    Readings middle;
    // Both cuts get the same input, so a difference comes from the cuts themselves.
    rules::MahjongUtil::MentsuCutFull(0, kaburi, only, full);
    rules::MahjongUtil::MentsuCutMiddle(kaburi, only, middle);
    return {LeastShanten(full), LeastShanten(middle)};
}

}  // namespace devtools
