#include "Classes/common/SceneLayer.h"

using namespace engine;

bool SceneLayer::init() {
    if (!Layer::init()) return false;
    // Nothing is heard before the scene runs, and this way a set may already switch touch off.
    listenForInput();
    buildSet();
    return true;
}

void SceneLayer::listenForInput() {
    const auto converting = [this](auto handler) {
        return [this, handler](Touch* touch, Event* event) {
            touchPoint = fromWindow(touch->location);
            touchStart = fromWindow(touch->startLocation);
            return (this->*handler)(touch, event);
        };
    };
    // What a scene still holds when its finger has gone stays where it was put, for any finger to take.
    const auto ending = [this, converting](auto handler) {
        return [this, handler = converting(handler)](Touch* touch, Event* event) {
            handler(touch, event);
            if (holds(*touch)) letGo();
        };
    };
    touchListener = setTouchListener({.began = converting(&SceneLayer::onTouchBegan),
                                      .moved = converting(&SceneLayer::onTouchMoved),
                                      .ended = ending(&SceneLayer::onTouchEnded),
                                      .cancelled = ending(&SceneLayer::onTouchCancelled)});
    setKeyListener({std::bind_front(&SceneLayer::onKeyReleased, this)});
}

void SceneLayer::setTouchOff() {
    touchListener->enabled = false;
    if (!holder) return;
    Touch touch{.id = *holder};
    Event event{this};
    onTouchCancelled(&touch, &event);
    letGo();
}

void SceneLayer::onKeyReleased(KeyCode key, Event*) {
    if (key == KeyCode::Back) onBackKey();
}

Stroke SceneLayer::strokeOf(const Touch& touch) const {
    return {fromWindow(touch.location), fromWindow(touch.previousLocation)};
}

void SceneLayer::logPoint(Vec2 point) {
    logInfo("Vec2({:.2f},{:.2f})", point.x, point.y);
}

void SceneLayer::squeezeOnTallScreen(Node* background) {
    if (!isIphone5) return;
    setScaleY(kTallLayerSqueeze);
    background->setScaleY(kTallBackgroundStretch);
}
