/*
 * Enumerates count vectors depth first in a coroutine. The public Calculate stores the bounds in
 * members, and the private overload recurses one column per level and adds full hands to `result`.
 * Since the levels share those members, an object can serve one enumeration at a time.
 */
#include "devtools/shapes/CombinationOutPut.h"

#include <numeric>

#include "platform/Log.h"

namespace devtools {
namespace {

constexpr int kFoundPerPause = 100;

bool IsFullHand(const Counts& vector) {
    return std::reduce(vector.begin(), vector.end()) == CombinationOutPut::kFullHand && vector.front() != 0 &&
           vector.back() != 0;
}

}  // namespace

scene::Routine CombinationOutPut::Calculate(int column, int _min, int _max, std::vector<Counts>& result) {
    min = _min;
    max = _max;
    defaultColumn = column;
    return Calculate(column, Counts(), result);
}

scene::Routine CombinationOutPut::Calculate(int n, Counts vector, std::vector<Counts>& result) {
    if (n <= 0) {
        if (result.size() % kFoundPerPause == 0) co_await scene::NextFrame();
        if (IsFullHand(vector)) result.push_back(vector);
        co_return;
    }
    vector.push_back(0);
    for (int i = min; i <= max; ++i) {
        // Only the outermost level has n equal to defaultColumn, so progress is logged once per
        // value of the first column.
        if (n == defaultColumn) platform::Log(QString("progress%1").arg(i));
        vector.back() = i;
        scene::Routine rest = Calculate(n - 1, vector, result);
        co_await rest;
    }
}

}  // namespace devtools
