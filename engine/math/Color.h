/*
 * A colour of four 8-bit channels, with conversions to and from premultiplied alpha that round in
 * whole numbers.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

inline constexpr std::uint8_t kOpaque = 255;

/// Eight bits a channel, not premultiplied unless its use says so.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = kOpaque;

    /// From 0xRRGGBB.
    [[nodiscard]] static constexpr Color hex(std::uint32_t rgb) {
        // Each cast keeps the low eight bits: 0x336699 shifted by 8 is 0x3366, which leaves 0x66
        // for green.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    [[nodiscard]] constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255, which is 100.
    [[nodiscard]] constexpr Color premultiplied() const {
        const auto scaled = [this](int channel) {
            return static_cast<std::uint8_t>((channel * a + 127) / 255);
        };
        return {scaled(r), scaled(g), scaled(b), a};
    }

    // Rounding loses a little: that 100 at alpha 128 comes back as 199. Alpha 0 must return early,
    // as it would divide by zero, and a channel greater than its alpha is capped at 255.
    [[nodiscard]] constexpr Color unpremultiplied() const {
        if (a == 0 || a == kOpaque) return *this;
        const auto restored = [this](int channel) {
            return static_cast<std::uint8_t>(std::min(255, (channel * 255 + a / 2) / a));
        };
        return {restored(r), restored(g), restored(b), a};
    }

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine
