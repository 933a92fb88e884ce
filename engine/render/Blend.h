#pragma once

namespace engine {

enum class BlendFactor { Zero, One, OneMinusSourceAlpha, OneMinusDestinationAlpha };

/// result = source * `source` + destination * `destination`, for premultiplied colour and for alpha alike.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

/// Lays the picture over what is there.
inline constexpr Blend kBlendOver{};
/// Makes a hole where the picture is opaque.
inline constexpr Blend kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};
/// Fills holes, and shows nowhere else.
inline constexpr Blend kBlendUnder{BlendFactor::OneMinusDestinationAlpha, BlendFactor::One};

}  // namespace engine
