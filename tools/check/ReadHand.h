#pragma once

#include <QJsonObject>

#include "rules/table/TableView.h"
#include "rules/tile/HaiText.h"

namespace check {

/// A seat with the "hand" and the "melds" of a question, taken from the box. Throws unless they come to between 1 and
/// 14 tiles, a kan counting as three.
rules::SeatView ReadHand(const QJsonObject& question, rules::HaiBox& box);

/// The size of a hand, a kan counting as three.
int SizeOf(const rules::SeatView& player);

}  // namespace check
