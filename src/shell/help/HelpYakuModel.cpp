/*
 * Parses the text records of the yaku list into entries with example tiles, and converts between
 * tile ids and tiles. Missing fields become empty strings or defaults, so a short record still
 * gives an entry.
 */
#include "shell/help/HelpYakuModel.h"

#include <QStringList>

#include "platform/Log.h"

namespace shell {
namespace {

constexpr int kRedCopy = rules::kCopyCount - 1;

}  // namespace

HelpHaiModel::HelpHaiModel(const QString& text, bool last) {
    const QStringList fields = text.split(',');
    bool isNumber = false;
    id = fields[0].toInt(&isNumber);
    naki = fields.value(1, "0") != "0";
    reverse = fields.value(2, "0") != "0";
    const bool whole = fields.size() >= 3 || (last && fields.size() == 1);
    if (!isNumber || !whole) platform::Log("役の例の牌が不完全です: " + text);
}

int HelpHaiModel::IdOf(rules::IHai hai) {
    // A type at 4 gives 16, or 19 when red; any other copy number is lost.
    return static_cast<int>(hai.HaiName()) * rules::kCopyCount + (hai.IsAka() ? kRedCopy : 0);
}

rules::IHai HelpHaiModel::GetIHai() const {
    if (IsGap() || id >= rules::kHaiCount) return {};
    rules::IHai hai = rules::MahjongUtil::HaiTypeList[id / rules::kCopyCount];
    hai.SetIsNaki(naki);
    // The last copy is red only for a numbered five; for other tiles it is an ordinary copy.
    hai.SetIsAka(!hai.IsHonour() && hai.Number() == 5 && id % rules::kCopyCount == kRedCopy);
    return hai;
}

HelpYakuModel::HelpYakuModel(const QString& text) {
    const QStringList fields = text.split('^');
    kanjiName = fields.value(0);
    katakanaName = fields.value(1);
    menzenInfo = fields.value(2);
    furoInfo = fields.value(3);
    des = fields.value(4);
    const QStringList entries = fields.value(5).split('_', Qt::SkipEmptyParts);
    // Compares addresses, not texts, so an earlier tile equal to the last isn't taken for it.
    for (const QString& entry : entries) helpHaiModelList.emplace_back(entry, &entry == &entries.back());
}

}  // namespace shell
