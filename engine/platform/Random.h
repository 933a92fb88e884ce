#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A seedable random source that gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}

    /// Uniform over all 32-bit values.
    [[nodiscard]] std::uint32_t next() { return static_cast<std::uint32_t>(generator_()); }
    /// One of 0 to `count` - 1.
    [[nodiscard]] int below(int count) {
        return static_cast<int>(next() % static_cast<std::uint32_t>(count));
    }
    /// From 0 to 1.
    [[nodiscard]] float unit() {
        return static_cast<float>(static_cast<double>(next()) / std::mt19937::max());
    }

private:
    std::mt19937 generator_;
};

}  // namespace engine
