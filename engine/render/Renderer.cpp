/*
 * Turns quads into GL draw calls. `draw` and `drawWarped` project corners to clip space at once
 * and gather them in `vertices_`; `flush` sends them with the texture and blend they share. A
 * change of texture, blend or target, or a full batch, flushes first, so quads land in the order
 * they were given. The target is the view while `canvas_` is null, and the viewport, visible area
 * and projection always belong to it. Setting a canvas as target only records it: GL is told when
 * something is drawn, cleared or read.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace engine {
namespace {

/// Much cheaper than blending on a software rasteriser, and the same for an opaque picture.
constexpr Blend kBlendReplace{BlendFactor::One, BlendFactor::Zero};

GLenum glFactor(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::OneMinusDestinationAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

void applyBlend(Blend blend) {
    if (blend == kBlendReplace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(glFactor(blend.source), glFactor(blend.destination));
    }
}

/// What the quad shows of one part of its texture.
Quad trimmed(Quad quad, const Rect& part) {
    // Source y runs down and destination y runs up, so the new bottom is measured from the lower
    // edges of the source. With source 0, 0, 100, 100 on destination 0, 0, 200, 200 and a part at
    // 10, 20 of 50 by 60, the scale is 2 and the result is x 20, y (100 - 80) * 2 = 40, 100 by
    // 120.
    const Rect kept = quad.source.overlap(part);
    if (kept.empty()) return {};
    const Vec2 scale{quad.destination.width / quad.source.width,
                     quad.destination.height / quad.source.height};
    quad.destination = {quad.destination.x + (kept.x - quad.source.x) * scale.x,
                        quad.destination.y + (quad.source.top() - kept.top()) * scale.y, kept.width * scale.x,
                        kept.height * scale.y};
    quad.source = kept;
    return quad;
}

void clearColour(Color colour) {
    constexpr float kFull = 255;
    glClearColor(colour.r / kFull, colour.g / kFull, colour.b / kFull, colour.a / kFull);
    glClear(GL_COLOR_BUFFER_BIT);
}

Blend cheapestBlend(const Texture& texture, const Quad& quad) {
    // With the texture opaque throughout and the tint's alpha full, nothing of what lies beneath
    // shows through. Other blends pass unchanged.
    const bool hidesAll = quad.blend == kBlendOver && quad.tint.a == kOpaque && texture.isOpaque();
    return hidesAll ? kBlendReplace : quad.blend;
}

}  // namespace

void Renderer::beginFrame(const Viewport& surface, const Viewport& picture, Size window, Color bars) {
    // The waiting quads were projected for the old target, so they go out before any of these
    // fields change.
    flush();
    canvas_ = nullptr;
    surface_ = surface;
    viewport_ = picture;
    visible_ = Rect::of(window);
    // Maps 0 to the window's size onto -1 to 1: in a window 800 wide, x 400 becomes 400 * 2 / 800
    // - 1 = 0.
    projection_ = Transform::of({-1, -1}, 0, {2 / window.width, 2 / window.height});
    bindTarget();
    if (picture.width < surface.width || picture.height < surface.height) {
        clearColour(bars);
        // `glClear` ignores the viewport but heeds the scissor box, which keeps the black off the
        // bars. It is switched off again below, or later clears would be cut to the same box.
        glEnable(GL_SCISSOR_TEST);
        glScissor(picture.x, picture.y, picture.width, picture.height);
    }
    clearColour(kBlack);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::setTarget(const std::shared_ptr<Canvas>& canvas) {
    if (canvas == canvas_) return;
    // Must come before `canvas_` changes, as `flush` binds whatever target that names. The view
    // becomes the target again only through `beginFrame`.
    flush();
    canvas_ = canvas;
    const Size size = canvas->texture()->size();
    viewport_ = canvas->pixels();
    visible_ = Rect::of(size);
    // Upside down, so that the top row comes first as in every other texture.
    projection_ = Transform::of({-1, 1}, 0, {2 / size.width, -2 / size.height});
}

void Renderer::clear(const std::shared_ptr<Canvas>& canvas) {
    setTarget(canvas);
    // Quads still waiting for this canvas would be wiped at once, so they are dropped undrawn.
    vertices_.clear();
    bindTarget();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    canvas->touched_ = {};
}

void Renderer::draw(const TexturePtr& texture, const Quad& quad, const Transform& transform) {
    // GL leaves it undefined to sample a texture while drawing into it, so a canvas is not drawn
    // into itself. The whole tint is compared, as a tint with no alpha can still add light.
    if (quad.tint == kTransparent || (canvas_ && canvas_->texture() == texture)) return;
    for (const Rect& part : texture->parts()) {
        const Quad painted = trimmed(quad, part);
        const Rect box = transform.apply(painted.destination);
        if (!box.intersects(visible_)) continue;
        // `touched_` gathers the boxes painted since the last clear; erasing adds nothing to it.
        if (canvas_ && quad.blend != kBlendErase) canvas_->touched_ = canvas_->touched_.united(box);
        startBatchFor(texture, cheapestBlend(*texture, quad));
        append(painted.source, transform.cornersOf(painted.destination), quad.tint);
    }
}

void Renderer::drawWarped(const TexturePtr& texture, const Rect& source, const std::array<Vec2, 4>& corners,
                          Color tint) {
    const Rect box = Rect::around(corners);
    // `append` divides by the stored size, so an empty one is turned away. The source is not
    // trimmed to the parts here; beyond the stored area the texture's edge pixels repeat.
    if (texture->stored().empty() || !box.intersects(visible_)) return;
    if (canvas_) canvas_->touched_ = canvas_->touched_.united(box);
    startBatchFor(texture, kBlendOver);
    append(source, corners, tint);
}

void Renderer::flush() {
    if (!vertices_.empty()) {
        bindTarget();
        glBindTexture(GL_TEXTURE_2D, texture_->glName());
        applyBlend(blend_);
        program_.draw(vertices_);
        vertices_.clear();
        ++drawCalls_;
    }
    // Done even when nothing was waiting: the reference held here would otherwise keep
    // `TextureCache::dropUnused` from freeing the texture.
    texture_ = nullptr;
}

void Renderer::finish() {
    flush();
    glFinish();
}

Image Renderer::read() {
    flush();
    bindTarget();
    // In the view, `viewport_` covers the picture without its bars, hence `surface_`.
    const Viewport& area = canvas_ ? viewport_ : surface_;
    Image image(area.width, area.height);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL reads from the bottom row up. A canvas is drawn upside down, so its top row already comes
    // first.
    if (!canvas_) image.flipVertically();
    return image;
}

void Renderer::bindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, canvas_ ? canvas_->framebuffer_.name() : 0);
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
}

void Renderer::startBatchFor(const TexturePtr& texture, Blend blend) {
    // Quads add four vertices each and the limit is a multiple of four, so a batch meets it
    // exactly and never passes it.
    if (texture == texture_ && blend == blend_ && vertices_.size() < QuadProgram::kMostVertices) return;
    flush();
    texture_ = texture;
    blend_ = blend;
}

void Renderer::append(const Rect& source, const std::array<Vec2, 4>& corners, Color tint) {
    const Rect& stored = texture_->stored();
    // Texture coordinates are fractions of the stored part, not of the picture. With 100 by 50
    // stored at 10, 20, a source at 35, 20 of 50 by 25 gives 0.25, 0, 0.5, 0.5.
    const Rect from{(source.x - stored.x) / stored.width, (source.y - stored.y) / stored.height,
                    source.width / stored.width, source.height / stored.height};
    // The corners come anticlockwise, but the index pattern wants top left before top right, so
    // the last two swap places below.
    const auto& [bottomLeft, bottomRight, topRight, topLeft] = corners;
    vertices_.insert(vertices_.end(), {{projection_.apply(bottomLeft), {from.x, from.top()}, tint},
                                       {projection_.apply(bottomRight), {from.right(), from.top()}, tint},
                                       {projection_.apply(topLeft), {from.x, from.y}, tint},
                                       {projection_.apply(topRight), {from.right(), from.y}, tint}});
}

}  // namespace engine
