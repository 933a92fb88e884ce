#pragma once

#include "Classes/shell/LevelLayer.h"

/// Level 5: spread turmeric paste over the bride with a mango leaf.
class Haldi final : public LevelOf<Haldi> {
public:
    /// Covers the paste with the bride as she is without it.
    void Photo_Init();

private:
    void buildSet() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event*) override;
    void onTouchMoved(engine::Touch* touch, engine::Event*) override;
    void onTouchEnded(engine::Touch* touch, engine::Event*) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event*) override;

    void addBride();
    void addTools();
    void fitTallScreen();
    void pickUpLeaf();
    void countCheckpoint();

    int checkpointCount = 0;
    LoopingSound rubbing;

    engine::Sprite* background = nullptr;
    engine::Sprite* characterShadow = nullptr;
    engine::Sprite* character = nullptr;
    engine::Sprite* pasteMask = nullptr;
    engine::Sprite* characterCopy = nullptr;
    engine::Sprite* toolPanel = nullptr;
    engine::Sprite* bowl = nullptr;
    engine::Sprite* leaf = nullptr;
    engine::Sprite* brushProbe = nullptr;  ///< Unseen; its box is what the leaf touches.
    engine::Sprite* hintHand = nullptr;
    engine::RenderTexture* paintTexture = nullptr;
    Checkpoints checkpoints;
};
