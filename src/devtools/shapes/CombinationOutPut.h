#pragma once

#include <vector>

#include "scene/Object.h"

namespace devtools {

/// How many tiles a hand holds of each of several kinds in a row.
using Counts = std::vector<int>;

/// Lists the ways to spread a full hand over a number of kinds.
class CombinationOutPut : public scene::Object {
public:
    static constexpr int kFullHand = 14;

    /// Appends to `result`, in ascending order, every vector of `column` values from `_min` to `_max` that sums to a
    /// full hand and neither begins nor ends with 0. `result` must outlive the routine.
    scene::Routine Calculate(int column, int _min, int _max, std::vector<Counts>& result);

private:
    scene::Routine Calculate(int n, Counts vector, std::vector<Counts>& result);

    int min = 0;
    int max = 0;
    int defaultColumn = 0;
};

}  // namespace devtools
