#pragma once

#include "Classes/dressup/Wardrobe.h"

/// Level 12: the bride is dressed for the reception, in a look of its own.
class Reception_Dressup final : public LevelOf<Reception_Dressup, Wardrobe> {
private:
    void buildSet() override;
    void onTouchEnded(engine::Touch* touch, engine::Event*) override;

    engine::Sprite* shadow = nullptr;
};
