/*
 * Owns the engine's services and drives one scene through them. In each frame `update` advances
 * the scene, empties the autorelease pool and only then enters a scene asked for by
 * `replaceScene`; `draw` first matches the picture set to the view, then renders. Gathered quads
 * are flushed before textures are reloaded or dropped. `openView` has to come before drawing or a
 * scene change, as both use the renderer.
 */
#include "engine/scene/Director.h"

#include <algorithm>
#include <cassert>

#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"

namespace engine {
namespace {

// In seconds: after a stall of 2 seconds, the scene and the audio move on by 0.1.
constexpr double kLongestStep = 0.1;

Director* current = nullptr;

}  // namespace

Director& director() {
    assert(current && "the host makes a director first");
    return *current;
}

Director::Director(Platform platform)
    : platform_(std::move(platform)),
      files_(platform_.assets, platform_.writableDirectory),
      settings_(platform_.writableDirectory),
      random_(platform_.seed),
      audio_(platform_.audioOutput,
             [this](const std::string& name, const FileLimit& limit) { return files_.locate(name, limit); }) {
    current = this;
}

// Nodes go first, while they can still reach the director.
Director::~Director() {
    input_.setScene(nullptr);
    scene_ = nullptr;
    nextScene_ = nullptr;
    // Objects waiting in the pool are freed while `director()` still works, so `current` is
    // cleared after this.
    drainAutoreleasePool();
    current = nullptr;
}

void Director::openView(const std::string& title) {
    view_ = platform_.makeView(title);
    // Makes its GL objects at once, so the view's context must exist and be current by now.
    renderer_ = std::make_unique<Renderer>();
    const Viewport viewport = view_->viewport();
    windowSize_ = pictureShape_ = Size::of(viewport.width, viewport.height);
    input_.keepTouchesIn(Rect::of(windowSize_));
}

void Director::setDesignResolution(Size size, Size shape, Color bars) {
    windowSize_ = size;
    pictureShape_ = shape;
    bars_ = bars;
    input_.keepTouchesIn(Rect::of(windowSize_));
    // Without a view there is no density to measure; the first `draw` then does the matching.
    if (view_) matchPicturesToView();
}

Viewport Director::picture() const {
    return fitInside(pictureShape_, view_->viewport());
}

float Director::pixelDensity() const {
    const Viewport area = picture();
    // An 800 by 600 window on a picture of 1600 by 900 pixels gives the larger of 2 and 1.5, which
    // selects the large pictures.
    return std::max(static_cast<float>(area.width) / windowSize_.width,
                    static_cast<float>(area.height) / windowSize_.height);
}

// Made on first use: reading the system's font list is too slow for the launch.
FontLibrary& Director::fonts() {
    if (!fonts_) fonts_ = std::make_unique<FontLibrary>(files_);
    return *fonts_;
}

void Director::replaceScene(Scene* scene) {
    // Only noted here, so the running scene survives the call, which may come from its own code. A
    // later call in the same frame takes the place of this one, and null leaves no scene running.
    nextScene_ = scene;
    sceneReplaced_ = true;
    input_.setScene(nullptr);
}

void Director::update(double seconds) {
    // While stopped, a pending scene change waits too.
    if (!running_) return;
    const double step = std::min(seconds, kLongestStep);
    if (scene_) Timeline::advanceTree(*scene_, step, sceneReplaced_);
    drainAutoreleasePool();
    if (sceneReplaced_) enterNextScene();
    audio_.update(static_cast<float>(step));
}

void Director::draw() {
    matchPicturesToView();
    renderer_->beginFrame(view_->viewport(), picture(), windowSize_, bars_);
    if (scene_) scene_->render(*renderer_, {});
    renderer_->flush();
}

// What the renderer holds was measured on the textures as they are.
void Director::matchPicturesToView() {
    const float scale = TextureCache::scaleFor(pixelDensity());
    if (scale == textures_.scale()) return;
    renderer_->flush();
    textures_.setScale(scale);
}

void Director::enterNextScene() {
    sceneReplaced_ = false;
    input_.setScene(nextScene_.get());
    // Lets go of the old scene, and so of the textures that only it held. The flush then drops the
    // renderer's own reference, and only after both can `dropUnused` find those textures unused.
    scene_ = std::exchange(nextScene_, nullptr);
    renderer_->flush();
    textures_.dropUnused();
}

}  // namespace engine
