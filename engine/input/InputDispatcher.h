#pragma once

#include <map>

#include "engine/scene/Node.h"

namespace engine {

/// Brings the host's touches and keys to the listeners of a scene, the front-most first.
class InputDispatcher {
public:
    /// Starts over with another scene, or none. Fingers that are down reach nothing until they are lifted.
    void setScene(Node* scene);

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

    RefPtr<Node> scene_;
    std::map<int, Claim> claims_;
};

}  // namespace engine
