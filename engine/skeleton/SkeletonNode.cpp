/*
 * Loads a skeleton and its atlas from two files and draws the current pose as textured patches.
 * Both texts are read and parsed before the Skeleton base is built, and only then is the page's
 * texture fetched. A failed load leaves the page name empty, so there is no texture and drawing
 * ends at once.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonReader.h"

namespace engine {
namespace {

std::optional<std::string> textOf(const std::string& file) {
    try {
        return director().files().read(file, kSkeletonLimit);
    } catch (const std::runtime_error& error) {
        logError("cannot load the skeleton {}: {}", file, error.what());
        return std::nullopt;
    }
}

SkeletonData load(const std::string& jsonFile, const std::string& atlasFile) {
    const auto json = textOf(jsonFile);
    // If the first file fails the second is not tried, so one load logs at most one unreadable
    // file.
    const auto atlas = json ? textOf(atlasFile) : std::nullopt;
    return atlas ? readSkeleton({jsonFile, *json}, {atlasFile, *atlas}) : SkeletonData{};
}

}  // namespace

SkeletonNode::SkeletonNode(const std::string& jsonFile, const std::string& atlasFile, float skeletonScale)
    : Skeleton(load(jsonFile, atlasFile), skeletonScale), file_(jsonFile) {
    if (!page().empty()) texture_ = director().textures().get(page());
    setAnimated(true);
}

void SkeletonNode::draw(Renderer& renderer, const Transform& transform) {
    if (!texture_) return;
    // On a page 512 pixels wide, a texel x of 0.5 becomes pixel 256.
    const Transform toPixels{.a = texture_->size().width, .d = texture_->size().height};
    for (Patch& patch : patches()) {
        for (Vec2& corner : patch.corners) corner = transform.apply(corner);
        const Color faded = color().withAlpha(static_cast<std::uint8_t>(opacity() * patch.alpha));
        renderer.drawWarped(texture_, toPixels.apply(patch.texels), patch.corners, faded.premultiplied());
    }
}

}  // namespace engine
