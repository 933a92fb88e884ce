#pragma once

#include "Classes/common/DesignSpace.h"
#include "Classes/common/Effects.h"
#include "Classes/common/Painting.h"
#include "Classes/common/Sounds.h"
#include "Classes/common/Stage.h"
#include "engine/Engine.h"

/// The shape of every screen of the game: a layer that builds its set and then listens for touches and the
/// back key. `touchPoint` is up to date whenever a touch handler runs.
class SceneLayer : public engine::Layer {
public:
    bool init() final;

    void setTouchOn() { touchListener->enabled = true; }
    void setTouchOff() { touchListener->enabled = false; }

protected:
    virtual void buildSet() = 0;

    /// Every touch is claimed, whatever it hits.
    virtual bool onTouchBegan(engine::Touch*, engine::Event*) { return true; }
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch*, engine::Event*) { logPoint(touchPoint); }
    virtual void onTouchCancelled(engine::Touch*, engine::Event*) {}
    virtual void onBackKey() {}

    [[nodiscard]] Stroke strokeOf(const engine::Touch& touch) const;
    static void logPoint(engine::Vec2 point);

    /// On a tall screen, gives the set its true proportions and lets `background` still fill the window.
    void squeezeOnTallScreen(engine::Node* background);

    engine::Vec2 touchPoint;  ///< The latest touch, in this layer's coordinates.
    engine::TouchListener* touchListener = nullptr;

private:
    void listenForInput();
    void onKeyReleased(engine::KeyCode key, engine::Event*);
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
