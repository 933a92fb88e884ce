#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

/// What a particle plist says. The default recipe emits nothing.
struct ParticleRecipe {
    /// Each particle draws its own value within `variance` of `mean`.
    struct Range {
        float mean = 0;
        float variance = 0;
    };

    /// A plist holding a number beyond this, either way, is taken to be garbled.
    static constexpr float kLargestNumber = 1e6f;

    /// Throws `std::runtime_error` with the reason when the text is not such a plist.
    [[nodiscard]] static ParticleRecipe parse(std::string_view plist);

    std::string texture;
    int frames = 1;  ///< The texture is a strip of this many pictures; each particle takes one.
    bool additive = false;
    bool alignToMotion = false;

    float duration = 0;  ///< Of the emission; negative for endless.
    int maxParticles = 0;
    int burst = 0;  ///< Emitted at once at the start.
    float emissionRate = 0;

    Range life;
    Range angle;  ///< Degrees counter-clockwise from +x.
    Range speed;
    Range startSize;
    Range endSize;
    Range rotation;
    Range spin;

    Vec2 offset;
    Vec2 spread;
    Vec2 gravity;
    float drag = 0;
    float sway = 0;      ///< Sideways, in points.
    float swayRate = 0;  ///< Cycles a second.

    Color startColor;
    Color endColor;
    float fadeIn = 0;  ///< Fractions of the life.
    float fadeOut = 0;
};

}  // namespace engine
