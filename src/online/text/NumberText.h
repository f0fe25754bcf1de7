#pragma once

#include <QString>

/// Figures as the player reads them: the same in every locale, with halves rounded away from zero.
namespace online {

/// "2.500" for 2.5 and three decimals.
QString FixedText(float value, int decimals);
/// A whole number with commas: "12,346".
QString GroupedText(float value);
/// "+1500", "0" or "-1500".
QString SignedText(int value);
/// A placing as "1st", "12th" or "23rd"; "-" for none.
QString OrdinalText(int placing);
/// "01:02:05" for 3725 seconds.
QString ClockText(qint64 seconds);

}  // namespace online
