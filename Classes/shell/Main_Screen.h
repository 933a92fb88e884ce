#pragma once

#include "Classes/common/SceneLayer.h"

/// The title: a swaying banner, the Play button, and the couple hopping in.
class Main_Screen final : public SceneOf<Main_Screen> {
public:
    void GotoPlay();

private:
    void buildSet() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onBackKey() override;

    void addTitle();
    void addPlayButton();
    void pressPlay();
    void jiggleTitle();
    [[nodiscard]] bool isHitWhileWaiting(const engine::Node* node) const;

    engine::Sprite* background = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::Sprite* playButton = nullptr;
    engine::Sprite* groomSprite = nullptr;
    engine::Sprite* groomEyesClosed = nullptr;
    engine::Sprite* brideSprite = nullptr;
    engine::Sprite* brideEyesClosed = nullptr;
};

/// Starts the tune of the title and the level select. Muted music stays muted.
void playMenuMusic();
