#pragma once

#include "engine/math/Geometry.h"

namespace engine {

/// Bits per pixel wanted of the GL surface.
struct ContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// A surface with a current OpenGL ES 2 context.
/// Constructors throw `std::runtime_error` with a line for the player.
class View {
public:
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View() = default;

    /// The whole surface. The director shows the game in the part of it that has the game's shape.
    [[nodiscard]] virtual Viewport viewport() const = 0;
};

}  // namespace engine
