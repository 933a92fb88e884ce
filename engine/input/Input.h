#pragma once

#include <functional>

#include "engine/math/Geometry.h"

namespace engine {

class Node;

/// One finger, in window points with y up.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;  ///< Where it went down.
};

struct Event {
    Node* target = nullptr;  ///< The node whose listener is being called.
};

enum class KeyCode { Back = 6 };

/// Follows each touch that it claims, which no other listener then sees.
/// While disabled it gets nothing, and a touch that ends meanwhile is forgotten.
struct TouchListener {
    using Callback = std::function<void(Touch*, Event*)>;

    std::function<bool(Touch*, Event*)> began;  ///< Returns true to claim the touch.
    Callback moved;
    Callback ended;
    Callback cancelled;
    bool enabled = true;
};

struct KeyListener {
    std::function<void(KeyCode, Event*)> released;
};

}  // namespace engine
