#pragma once

#include "Classes/mehndi/MehndiScene.h"

/// Level 6 begins with the hands. Finishing them only invites the player on to the feet.
class Hand_mahndi final : public LevelOf<Hand_mahndi, MehndiScene> {
public:
    Hand_mahndi();

    void replace() override;

private:
    void buildSet() override;
    void addBody() override;
    void onAllStepsDone(engine::Sprite* legThumb) override;

    engine::Sprite* bodyShadow = nullptr;
    engine::Sprite* body = nullptr;
    engine::Sprite* handShadow = nullptr;
    engine::Sprite* hand = nullptr;
};
