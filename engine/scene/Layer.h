#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node. Its position is that of its bottom left, but it scales about its anchor, the centre.
class Layer : public Node {
public:
    Layer();

    [[nodiscard]] static Layer* create() { return make<Layer>(); }

    /// Where a derived layer builds itself; false when it cannot.
    virtual bool init() { return true; }
};

/// The root of everything that is on screen at one time.
class Scene final : public Layer {
public:
    [[nodiscard]] static Scene* create() { return make<Scene>(); }
};

}  // namespace engine
