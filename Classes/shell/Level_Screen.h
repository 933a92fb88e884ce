#pragma once

#include <array>

#include "Classes/common/SceneLayer.h"

/// The level select: one card at a time in a mandap, with arrows to step through all thirteen.
class Level_Screen final : public SceneOf<Level_Screen> {
public:
    /// Slides the current level's card into the middle.
    void SetThumb();
    /// On to the current level's introduction.
    void Go_to_play();
    /// Back to the title.
    void MoveNext();
    /// Starts the bride's look, the mandap and the reception look afresh.
    void reset();

private:
    void buildSet() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onBackKey() override;

    void addThumbs();
    void addButtons();
    void fitTallScreen();
    void dimArrowsAtEnds();
    [[nodiscard]] bool isArrowHit(const engine::Node* arrow) const;
    void stepLevel(engine::Sprite* arrow, int step);
    void slideCurrentThumbTo(float x);
    void chooseThumb();
    void pressHome();

    engine::Sprite* background = nullptr;
    std::array<engine::Sprite*, kLevelCount + 1> thumbs{};  ///< By level number.
    engine::Sprite* mandapFrame = nullptr;
    engine::Sprite* prevButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Sprite* homeButton = nullptr;
    bool thumbChosen = false;
};
