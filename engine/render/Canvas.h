#pragma once

#include "engine/platform/View.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture that the renderer can draw into.
class Canvas {
public:
    /// `size` points held in whole `pixels`.
    Canvas(Size size, const Viewport& pixels);

    [[nodiscard]] const TexturePtr& texture() const { return texture_; }
    [[nodiscard]] const Viewport& pixels() const { return pixels_; }
    /// The box around all that was drawn since the last clearing, y up. The rest is transparent.
    [[nodiscard]] const Rect& touched() const { return touched_; }

private:
    friend class Renderer;

    Viewport pixels_;
    TexturePtr texture_;
    Handle framebuffer_;
    Rect touched_;
};

}  // namespace engine
