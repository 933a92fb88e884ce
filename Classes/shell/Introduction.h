#pragma once

#include "Classes/common/SceneLayer.h"

/// The picture that introduces the current level, and the one way into the level scenes.
class Introduction final : public SceneOf<Introduction> {
public:
    /// Opens the scene of `Current_level`.
    static void openCurrentLevel();
    /// The picture of `level`'s introduction, in the shape of the screen.
    [[nodiscard]] static std::string pictureOf(int level);

    void Go_to_play() { openCurrentLevel(); }

private:
    void buildSet() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::Sprite* introImage = nullptr;
    engine::Sprite* nextButton = nullptr;
};
