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
            return (this->*handler)(touch, event);
        };
    };
    touchListener = setTouchListener({.began = converting(&SceneLayer::onTouchBegan),
                                      .moved = converting(&SceneLayer::onTouchMoved),
                                      .ended = converting(&SceneLayer::onTouchEnded),
                                      .cancelled = converting(&SceneLayer::onTouchCancelled)});
    setKeyListener({std::bind_front(&SceneLayer::onKeyReleased, this)});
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
