/*
 * Writes a suspended game as one line of text and reads it back: the hand record, then seven
 * integers, which both directions must keep in the same order.
 */
#include "round/suspend/RestartHalfwayData.h"

#include <QStringList>
#include <array>

namespace game {

QString RestartHalfwayData::ConvertStrings() const {
    QString text = reproductionKyokuData;
    for (const int number : {getsureiMode ? 1 : 0, renchanOyaCount, getsureiKaiHora, getsureiKaiHoju, getsureiKaiReach,
                             kyokuBattleCount, getsureikaiEventId}) {
        text += splitChar + QString::number(number);
    }
    return text;
}

std::optional<RestartHalfwayData> RestartHalfwayData::Create(const QString& data) {
    const QStringList parts = data.split(splitChar);
    std::array<int, 7> numbers = {};
    // One record and seven numbers make eight parts, so a record that itself held a `$` would be
    // refused.
    if (parts.size() != 1 + std::ssize(numbers)) return std::nullopt;
    for (int i = 0; i < std::ssize(numbers); ++i) {
        bool isNumber = false;
        numbers[i] = parts[1 + i].toInt(&isNumber);
        if (!isNumber) return std::nullopt;
    }
    // Only 1 turns the mode on; another number reads as off.
    const auto [mode, renchan, hora, hoju, reach, hands, eventId] = numbers;
    return RestartHalfwayData{parts[0], mode == 1, renchan, hora, hoju, reach, hands, eventId};
}

}  // namespace game
