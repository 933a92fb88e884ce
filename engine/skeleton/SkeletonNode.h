#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// A skeleton in a scene. Its position is the skeleton's origin and its bounding box follows the pose.
/// A missing or damaged file is logged and gives an empty skeleton.
class SkeletonNode final : public Node, private Skeleton {
public:
    SkeletonNode(const std::string& jsonFile, const std::string& atlasFile, float skeletonScale);

    /// The skeleton scale is apart from the node's own, which multiplies it.
    [[nodiscard]] static SkeletonNode* create(const std::string& jsonFile, const std::string& atlasFile,
                                              float skeletonScale = 1) {
        return make<SkeletonNode>(jsonFile, atlasFile, skeletonScale);
    }

    using Skeleton::addAnimation;
    using Skeleton::animations;
    using Skeleton::bones;
    using Skeleton::clearTracks;
    using Skeleton::currentAnimation;
    using Skeleton::placedBones;
    using Skeleton::setAnimation;
    using Skeleton::setAttachment;
    using Skeleton::setSlotAlpha;
    using Skeleton::setTimeScale;
    using Skeleton::showsSlot;

    [[nodiscard]] std::string contentName() const override { return file_; }

private:
    [[nodiscard]] Rect localBounds() const override { return bounds(); }
    void update(float seconds) override { advance(seconds); }
    void draw(Renderer& renderer, const Transform& transform) override;

    std::string file_;
    TexturePtr texture_;
};

}  // namespace engine
