/*
 * Scales raw Mersenne Twister numbers by its own arithmetic, since standard distributions differ
 * between libraries.
 */
#include "platform/Random.h"

namespace platform {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // For 0 to 6, a raw 2147483648 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(engine_() * count >> 32));
}

float Random::RangeFloat(float min, float max) {
    const double fraction = static_cast<double>(engine_()) / std::mt19937::max();
    return static_cast<float>(min + (max - min) * fraction);
}

}  // namespace platform
