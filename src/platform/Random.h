#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// Uniform random numbers. A seed gives the same numbers with every standard library, so it reproduces a whole game.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    virtual ~Random() = default;

    /// An integer from `min` up to but not including `max`; `min` when the range is empty.
    virtual int Range(int min, int max);
    /// A number from `min` to `max`.
    virtual float RangeFloat(float min, float max);

private:
    std::mt19937 engine_;
};

}  // namespace platform
