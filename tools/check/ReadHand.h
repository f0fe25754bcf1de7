#pragma once

#include <QJsonObject>

#include "rules/table/TableView.h"
#include "rules/tile/HaiText.h"

namespace check {

/// A seat with the "hand" and the "melds" of a question, taken from the box. Throws unless they come to between 1 and
/// 14 tiles, a kan counting as three. Without the red-five rule, the fives written red are plain.
rules::SeatView ReadHand(const QJsonObject& question, rules::HaiBox& box, bool akadora = true);

/// The tile, plain unless it is a red five and the red-five rule is on: a wall's fourth copy is red only then.
rules::IHai Colour(rules::IHai hai, bool akadora);

/// The size of a hand, a kan counting as three.
int SizeOf(const rules::SeatView& player);

}  // namespace check
