#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// A texture that the renderer can draw into.
class Canvas {
public:
    /// `scale` pixels to a point, as in its texture.
    Canvas(Size size, float scale);

    [[nodiscard]] const TexturePtr& texture() const { return texture_; }
    /// The box around all that was drawn since the last clearing, y up. The rest is transparent.
    [[nodiscard]] const Rect& touched() const { return touched_; }

private:
    friend class Renderer;

    TexturePtr texture_;
    Handle framebuffer_;
    Rect touched_;
};

}  // namespace engine
