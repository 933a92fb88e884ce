#pragma once

#include "Classes/mehndi/MehndiScene.h"

/// The feet, which complete level 6. The hands' music plays on.
class Lag_mahndi final : public LevelOf<Lag_mahndi, MehndiScene> {
public:
    Lag_mahndi();

    void replace() override;

private:
    void addBody() override;
    void onAllStepsDone(engine::Sprite* /*handThumb*/) override { completeLevel(); }

    engine::Sprite* legShadow = nullptr;
    engine::Sprite* leg = nullptr;
};
