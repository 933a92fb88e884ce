#include "Classes/common/SceneLayer.h"

#include <algorithm>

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
    // A touch refused here goes on to the layers beneath.
    const auto beginning = [this, converting](auto handler) {
        return [this, handler = converting(handler)](Touch* touch, Event* event) {
            return touchIsOn && handler(touch, event);
        };
    };
    const auto following = [this, converting](auto handler) {
        return [this, handler = converting(handler)](Touch* touch, Event* event) {
            if (hears(*touch)) handler(touch, event);
        };
    };
    // What a scene still holds when its finger has gone stays where it was put, for any finger to take.
    const auto ending = [this, following](auto handler) {
        return [this, handler = following(handler)](Touch* touch, Event* event) {
            handler(touch, event);
            if (holds(*touch)) letGo();
        };
    };
    // While touch is off the holding finger's lift puts down what it holds, and taps nothing.
    const auto lifting = [this, ended = ending(&SceneLayer::onTouchEnded),
                          cancelled = ending(&SceneLayer::onTouchCancelled)](Touch* touch, Event* event) {
        (touchIsOn ? ended : cancelled)(touch, event);
    };
    setTouchListener({.began = beginning(&SceneLayer::onTouchBegan),
                      .moved = following(&SceneLayer::onTouchMoved),
                      .ended = lifting,
                      .cancelled = ending(&SceneLayer::onTouchCancelled)});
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
    coverWindow(background);
}

void SceneLayer::coverWindow(Node* background) const {
    // A little more than just fills the window, so that no edge shows: what the squeezed layer's stretch
    // gives.
    constexpr float kMargin = kTallBackgroundStretch * kTallLayerSqueeze;
    const Size window = windowSize();
    const Size picture = background->contentSize();
    const float filling =
        std::max(window.width / (picture.width * scaleX()), window.height / (picture.height * scaleY()));
    background->setScale(filling <= 1 ? 1 : filling * kMargin);
}
