#pragma once

#include <QString>
#include <optional>

namespace game {

/// A suspended game: the record of the hand in progress, and the counters that a record does not hold.
struct RestartHalfwayData {
    static constexpr QChar splitChar = u'$';

    /// The text of a `SuspendedHand`.
    QString reproductionKyokuData;
    bool getsureiMode = false;
    /// As it stood when the hand began, because the hand's yaku depend on it.
    int renchanOyaCount = 0;
    int getsureiKaiHora = 0;
    int getsureiKaiHoju = 0;
    int getsureiKaiReach = 0;
    int kyokuBattleCount = 0;
    int getsureikaiEventId = -1;

    /// The eight fields in this order, joined by `splitChar`.
    QString ConvertStrings() const;
    /// Checks the syntax only.
    static std::optional<RestartHalfwayData> Create(const QString& data);

    bool operator==(const RestartHalfwayData&) const = default;
};

}  // namespace game
