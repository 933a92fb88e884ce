#pragma once

#include "Classes/dressup/Wardrobe.h"

/// Level 10: the bride is dressed for the wedding, and her latkan can be dragged to any place.
class Dressup final : public LevelOf<Dressup, Wardrobe> {
private:
    void buildSet() override;
    void addHintHand();

    bool onTouchBegan(engine::Touch* touch, engine::Event*) override;
    void onTouchMoved(engine::Touch* touch, engine::Event*) override;
    void onTouchEnded(engine::Touch* touch, engine::Event*) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event*) override;

    void applySelectedItem() override;
    void pickUpLatkan(const engine::Touch& touch);
    void dropLatkan();
    void keepLatkanInWindow();
    void startHint();
    void dismissHint();

    engine::Sprite* latkanSprite = nullptr;
    engine::Sprite* hintHand = nullptr;  ///< Shows that the latkan can be dragged; its tag is its state.
    bool draggingLatkan = false;
};
