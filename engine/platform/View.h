#pragma once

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

/// A rectangle of a GL surface in pixels, from its bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A surface with a current OpenGL ES 2 context.
/// Constructors throw `std::runtime_error` with a line for the player.
class View {
public:
    View() = default;
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    virtual ~View() = default;

    /// The part of the surface that shows the game.
    [[nodiscard]] virtual Viewport viewport() const = 0;
};

}  // namespace engine
