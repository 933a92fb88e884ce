#pragma once

#include <map>
#include <optional>

#include "engine/scene/Node.h"

namespace engine {

/// Brings the host's touches and keys to the listeners of a scene, the front-most first.
class InputDispatcher {
public:
    /// Starts over with another scene, or none. Fingers that are down reach nothing until they are lifted.
    void setScene(Node* scene);

    /// A touch begins only inside `area`, and stays inside it when dragged beyond. Anywhere until this is
    /// set.
    void keepTouchesIn(const Rect& area) { area_ = area; }

    void touchBegan(int id, Vec2 point);
    void touchMoved(int id, Vec2 point);
    void touchEnded(int id, Vec2 point);
    void touchCancelled(int id);
    void keyReleased(KeyCode key);

private:
    struct Claim {
        RefPtr<Node> owner;
        Touch touch;
    };

    [[nodiscard]] std::vector<RefPtr<Node>> listeningNodes() const;
    void deliver(Claim claim, TouchListener::Callback TouchListener::*callback) const;

    /// The nearest point of the area, which is `point` itself when it lies inside.
    [[nodiscard]] Vec2 clampedToArea(Vec2 point) const;

    RefPtr<Node> scene_;
    std::map<int, Claim> claims_;
    std::optional<Rect> area_;
};

}  // namespace engine
