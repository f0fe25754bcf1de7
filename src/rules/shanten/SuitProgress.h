#pragma once

#include "rules/shanten/HandShape.h"

namespace rules {

/// The steps that the best reading of a hand of up to 14 tiles has made toward a win: two for a meld, one for a
/// candidate, one for the head, with room for `blocks` (0 to 4) groups beside the head. A complete hand has made nine.
///
/// No group spans two suits, so each suit is cut once in a run of the program, and from then on a hand costs four
/// look-ups. Every kind must be held at most four times.
int BestProgress(const HandShape& shape, int blocks, bool full);

}  // namespace rules
