/*
 * Routes touches and keys to the listeners of the current scene. A touch is offered from the front
 * backwards until a listener claims it, and its later events are looked up by id and go to that
 * claim alone. Keys are not claimed: each key listener hears them.
 */
#include "engine/input/InputDispatcher.h"

#include <algorithm>

namespace engine {
namespace {

void moveTouch(Touch& touch, Vec2 point) {
    // The old location becomes the previous one, so successive moves join up without a gap.
    touch.previousLocation = std::exchange(touch.location, point);
}

}  // namespace

void InputDispatcher::setScene(Node* scene) {
    scene_ = scene;
    // The claims are dropped without calling `cancelled`; later events of those fingers find no
    // claim and are ignored.
    claims_.clear();
}

void InputDispatcher::touchBegan(int id, Vec2 point) {
    touchCancelled(id);  // The host may have lost the end of this finger's last touch.
    // Clamping moves only a point outside the area, so a difference means the touch began outside.
    if (clampedToArea(point) != point) return;
    for (const RefPtr<Node>& node : listeningNodes()) {
        const TouchListener* listener = node->touchListener();
        Touch touch{id, point, point, point};
        Event event{node.get()};
        if (!listener || !listener->enabled || !listener->began(&touch, &event)) continue;
        claims_[id] = {node, touch};
        return;
    }
}

void InputDispatcher::touchMoved(int id, Vec2 point) {
    const auto claim = claims_.find(id);
    if (claim == claims_.end()) return;
    moveTouch(claim->second.touch, clampedToArea(point));
    deliver(claim->second, &TouchListener::moved);
}

void InputDispatcher::touchEnded(int id, Vec2 point) {
    // The claim leaves the map before the callback runs, so the callback finds the finger already
    // released.
    auto claim = claims_.extract(id);
    if (!claim) return;
    moveTouch(claim.mapped().touch, clampedToArea(point));
    deliver(claim.mapped(), &TouchListener::ended);
}

void InputDispatcher::touchCancelled(int id) {
    if (const auto claim = claims_.extract(id)) deliver(claim.mapped(), &TouchListener::cancelled);
}

void InputDispatcher::keyReleased(KeyCode key) {
    for (const RefPtr<Node>& node : listeningNodes()) {
        Event event{node.get()};
        if (const KeyListener* listener = node->keyListener()) listener->released(key, &event);
    }
}

Vec2 InputDispatcher::clampedToArea(Vec2 point) const {
    if (!area_) return point;
    return {std::clamp(point.x, area_->x, area_->right()), std::clamp(point.y, area_->y, area_->top())};
}

std::vector<RefPtr<Node>> InputDispatcher::listeningNodes() const {
    // Counted references keep the nodes alive while callbacks change the scene under the caller's
    // loop.
    std::vector<RefPtr<Node>> nodes;
    if (!scene_) return nodes;
    scene_->forEachInDrawOrder([&nodes](Node& node) {
        if (node.touchListener() || node.keyListener()) nodes.emplace_back(&node);
    });
    // What is drawn last lies in front, so it must be asked first.
    std::ranges::reverse(nodes);
    return nodes;
}

// The claim is a copy because the callback may change the scene, which forgets all claims.
void InputDispatcher::deliver(Claim claim, TouchListener::Callback TouchListener::*callback) const {
    const TouchListener& listener = *claim.owner->touchListener();
    Event event{claim.owner.get()};
    if (scene_ && listener.enabled && listener.*callback) (listener.*callback)(&claim.touch, &event);
}

}  // namespace engine
