#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/platform/View.h"
#include "engine/render/Blend.h"
#include "engine/render/Canvas.h"
#include "engine/render/QuadProgram.h"

namespace engine {

/// A piece of a texture stretched over a rectangle.
struct Quad {
    Rect source;          ///< In the texture's pixels, from its top left.
    Rect destination;     ///< In the space of the transform it is drawn with.
    Color tint = kWhite;  ///< Premultiplied; colour with no alpha adds light.
    Blend blend = kBlendOver;
};

/// Gathers quads that share a target, a texture and a blend into single draw calls.
class Renderer {
public:
    /// Paints `surface` with `bars`, clears `picture` within it to opaque black, and draws there, `window`
    /// filling `picture`.
    void beginFrame(const Viewport& surface, const Viewport& picture, Size window, Color bars);
    /// Draws into `canvas` from now on, over what it holds.
    void setTarget(const std::shared_ptr<Canvas>& canvas);
    void clear(const std::shared_ptr<Canvas>& canvas);

    void draw(const TexturePtr& texture, const Quad& quad, const Transform& transform);
    /// Spreads `source` over any four corners of the target, anticlockwise from its bottom left.
    void drawWarped(const TexturePtr& texture, const Rect& source, const std::array<Vec2, 4>& corners,
                    Color tint);
    /// Hands the gathered quads to GL.
    void flush();
    /// Also waits until GL has drawn them. For a host that shows no frames: GL would hoard the work.
    void finish();

    /// The pixels of the current target: the whole surface, bars and all, while drawing to the view.
    [[nodiscard]] Image read();
    [[nodiscard]] int drawCalls() const { return drawCalls_; }

private:
    void bindTarget() const;
    void startBatchFor(const TexturePtr& texture, Blend blend);
    void append(const Rect& source, const std::array<Vec2, 4>& corners, Color tint);

    QuadProgram program_;
    std::shared_ptr<Canvas> canvas_;  ///< Null while drawing to the view.
    Viewport surface_;
    Viewport viewport_;
    Rect visible_;
    Transform projection_;

    TexturePtr texture_;
    Blend blend_;
    std::vector<QuadProgram::Vertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace engine
