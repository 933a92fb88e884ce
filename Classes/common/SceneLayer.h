#pragma once

#include <optional>

#include "Classes/common/DesignSpace.h"
#include "Classes/common/Effects.h"
#include "Classes/common/Painting.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Stage.h"
#include "engine/Engine.h"

/// The shape of every screen of the game: a layer that builds its set and then listens for touches and the
/// back key. `touchPoint` is up to date whenever a touch handler runs.
///
/// What the player carries (a tool, the garland, the latkan) belongs to the finger that took it: only that
/// finger moves it or puts it down, while other fingers may still tap. A scene takes hold when it picks the
/// thing up and lets go when it puts it down; the hold also ends with its finger's touch. Turning touch off
/// refuses new touches but leaves the holding finger its moves and its end.
class SceneLayer : public engine::Layer {
public:
    bool init() final;

    void setTouchOn() { touchIsOn = true; }
    void setTouchOff() { touchIsOn = false; }

protected:
    virtual void buildSet() = 0;

    /// Every touch is claimed, whatever it hits.
    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) { logPoint(touchPoint); }
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}
    virtual void onBackKey() {}

    void takeHold(const engine::Touch& touch) { holder = touch.id; }
    void letGo() { holder.reset(); }
    [[nodiscard]] bool isHolding() const { return holder.has_value(); }
    [[nodiscard]] bool holds(const engine::Touch& touch) const { return holder == touch.id; }

    /// The touch being handled, in this layer's coordinates: what a lift tests its buttons with.
    [[nodiscard]] Press currentPress() const { return {touchStart, touchPoint}; }

    [[nodiscard]] Stroke strokeOf(const engine::Touch& touch) const;
    static void logPoint(engine::Vec2 point);

    /// On a tall screen, gives the set its true proportions and lets `background` still fill the window.
    void squeezeOnTallScreen(engine::Node* background);
    /// Scales `background`, centred in the window, evenly until it fills the window whatever this layer's
    /// scale; on a tall screen the sides of a picture of the window's size lie beyond it. A picture drawn for
    /// the tall screen already fills it.
    void coverWindow(engine::Node* background) const;

    engine::Vec2 touchPoint;  ///< The latest touch, in this layer's coordinates.
    engine::Vec2 touchStart;  ///< Where that touch went down, in this layer's coordinates.

private:
    void listenForInput();
    /// While touch is off only the holding finger is heard.
    [[nodiscard]] bool hears(const engine::Touch& touch) const { return touchIsOn || holds(touch); }
    void onKeyReleased(engine::KeyCode key, engine::Event*);

    std::optional<int> holder;  ///< The id of the touch that holds what the player carries.
    bool touchIsOn = true;
};

/// Gives the scene class `Self` its two factories.
template <typename Self, typename Base = SceneLayer>
class SceneOf : public Base {
public:
    using Base::Base;

    /// Null when the layer cannot be initialised.
    [[nodiscard]] static Self* create() { return engine::makeInitialised<Self>(); }

    [[nodiscard]] static engine::Scene* createScene() {
        engine::Scene* scene = engine::Scene::create();
        if (Self* layer = create()) scene->addChild(layer);
        return scene;
    }
};

/// Leaves the running scene for a new one of that class.
template <typename Next>
void goTo() {
    engine::director().replaceScene(Next::createScene());
}
