#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A seedable random source that gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint32_t seed = std::mt19937::default_seed) : generator_(seed) {}

    /// Uniform over all 32-bit values.
    [[nodiscard]] std::uint32_t next() { return static_cast<std::uint32_t>(generator_()); }
    /// One of 0 to `count` - 1.
    [[nodiscard]] int below(int count) {
        return static_cast<int>(next() % static_cast<std::uint32_t>(count));
    }
    [[nodiscard]] double between(double low, double high) {
        return low + (high - low) * next() / std::mt19937::max();
    }
    /// No further than `spread` from 0.
    [[nodiscard]] double around(double spread) { return between(-spread, spread); }
    /// From 0 to 1.
    [[nodiscard]] float unit() { return static_cast<float>(between(0, 1)); }

private:
    std::mt19937 generator_;
};

}  // namespace engine
