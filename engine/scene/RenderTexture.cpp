/*
 * Draws nodes into an off-screen canvas and shows that canvas as a node. Capturing and saving both
 * point the renderer at the canvas first, while drawing takes the canvas's texture and limits
 * itself to the area already touched.
 */
#include "engine/scene/RenderTexture.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

Size wholePoints(Size size) {
    return {std::floor(size.width), std::floor(size.height)};
}

/// As many pixels to a point as the pictures have.
Viewport pixelsFor(Size points) {
    // At a texture scale of 2, 100 by 50 points become 200 by 100 pixels.
    const Size pixels = points.scaled(director().textures().scale());
    return {0, 0, static_cast<int>(std::lround(pixels.width)), static_cast<int>(std::lround(pixels.height))};
}

}  // namespace

RenderTexture::RenderTexture(Size size) : RenderTexture(size, wholePoints(size)) {}

RenderTexture::RenderTexture(Size size, Size shape)
    : canvas_(std::make_shared<Canvas>(wholePoints(size), fitInside(shape, pixelsFor(wholePoints(size))))) {
    // The size is read back from the canvas, so the node matches the texture it really has.
    setContentSize(canvas_->texture()->size());
    setAnchor(kAnchorCentre);
}

void RenderTexture::capture(Node& node) {
    Renderer& renderer = director().renderer();
    renderer.setTarget(canvas_);
    node.render(renderer, {});
}

void RenderTexture::clear() {
    director().renderer().clear(canvas_);
}

void RenderTexture::saveToFile(const std::string& name, const SavedCallback& onSaved,
                               const FailedCallback& onFailed) {
    Renderer& renderer = director().renderer();
    // The read below takes its pixels from the current target, so the canvas must be set first.
    renderer.setTarget(canvas_);
    const std::filesystem::path path = director().files().writableDirectory() / name;
    const std::string failure = renderer.read().writePng(path);
    if (failure.empty()) return onSaved(this, path.string());
    logWarning("cannot save {}: {}", path.string(), failure);
    // The failure callback may be left empty, but the success one is called unchecked and must be
    // set.
    if (onFailed) onFailed(failure);
}

// Only the part that has been drawn into costs any fill.
void RenderTexture::draw(Renderer& renderer, const Transform& transform) {
    const Rect& touched = canvas_->touched();
    if (touched.empty()) return;
    // The margin of one point is cut back to the node's bounds, so the source stays within the
    // texture.
    const Rect part = touched.grown(1).overlap(localBounds());
    // The source counts y from the top and the node from the bottom. In a height of 100, a part
    // from 10 to 40 starts at 60 in the source.
    const Rect source{part.x, contentSize().height - part.top(), part.width, part.height};
    renderer.draw(canvas_->texture(), {source, part, tint()}, transform);
}

}  // namespace engine
