#pragma once

#include "Classes/ceremony/WeddingSet.h"

/// Level 11. The player finds the hidden shoe and then leads the couple through three rites.
class Wedding final : public LevelOf<Wedding, WeddingSet> {
private:
    enum class RiteStep { None, Garland, Sindoor, Mangalsutra };

    bool onTouchBegan(engine::Touch* touch, engine::Event*) override;
    void onTouchMoved(engine::Touch* touch, engine::Event*) override;
    void onTouchEnded(engine::Touch* touch, engine::Event*) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event*) override;

    void findShoe();
    void beginRiteIfPressed(RiteStep step, engine::Sprite* button, CoupleAnimation gesture);
    /// The moment when the groom's hands reach the bride, and his gift appears on her.
    void Set_sindur();
    /// Ends the rite under way, and offers the next.
    void Set_btn();

    void offerGarland();
    /// Starts the hint that shows where the garland goes.
    void Set_hand();
    void parkHint();
    void grabGarland(const engine::Touch& touch);
    void putGarlandBack();
    void putGarlandOn();

    RiteStep riteStep = RiteStep::None;
    bool isGarlandDragged = false;
    engine::Vec2 garlandStartPos;
};
