/*
 * Completes the history of one hand with the user's win and writes it out as a single
 * comma-separated line. SetUserWin is called only if the user won; otherwise its fields keep their
 * defaults and are written all the same. Values that don't apply become zero or empty text instead
 * of being left out, so every field keeps its position in the line.
 */
#include "round/result/ServerHistoryData.h"

#include "round/Text.h"

namespace game {
namespace {

// Names follow each other without a separator, and invalid tiles add nothing.
QString Names(rules::HaiSpan tiles) {
    QString names;
    for (const rules::IHai hai : tiles) {
        if (hai.IsValid()) names += ToText(ToString(hai.HaiName()));
    }
    return names;
}

QString Number(int value) {
    return QString::number(value);
}

QString WordIf(bool holds, const char* word) {
    return holds ? word : "";
}

}  // namespace

void ServerHistoryData::SetUserWin(const rules::TensuInfo& score, rules::IHai last) {
    hanPoint = score.hanPoint;
    fuPoint = score.fuPoint;
    mankanType = score.mankanType;
    lastHai = last;
    for (const rules::YakuBase& matched : score.matchiYakuList) {
        if (matched.IsYakuman()) {
            // Yakuman and ordinary yaku have separate enums and so separate arrays. An index
            // beyond the array throws instead of writing past its end.
            yakuman.at(static_cast<int>(matched.YakuManName())) = true;
        } else {
            yaku.at(static_cast<int>(matched.YakuName())) = true;
        }
    }
}

// The position in the text is the flag's index: on, off, on gives ●×●.
QString ServerHistoryData::FlagText(std::span<const bool> flags, QChar on, QChar off) {
    QString text;
    for (const bool flag : flags) text += flag ? on : off;
    return text;
}

QString ServerHistoryData::GetHistoryString() const {
    // clang-format off
    return QStringList{
        EndTypeText(), Number(point), Number(plusPoint), Number(hanPoint), Number(fuPoint),
        Number(junmoku), ToText(bakaze), ToText(jikaze), Number(honba), Number(reachCount),
        Names({&lastHai, 1}), Names(dora), Names(uraDora), Number(rank), Number(lastShanten),
        ToText(rules::TensuInfo::MankanTypeString[static_cast<int>(mankanType)]),
        WordIf(isReach, "立直"), WordIf(isLastGame, "オーラス"), aiLevel.join('_'),
        Names(playerTeHai), Names(nakiHai), Names(daHai),
        deviceOrientation, WordIf(isResumed, "再"), WordIf(isDaily, "一局戦"), "", "", "", "",
        FlagText(yaku, u'●', u'×'), FlagText(yakuman, u'●', u'×'),
    }.join(',');
    // clang-format on
}

}  // namespace game
