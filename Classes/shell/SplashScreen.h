#pragma once

#include "Classes/common/SceneLayer.h"

/// The first picture, which gives way to the title.
class SplashScreen final : public SceneOf<SplashScreen> {
public:
    [[nodiscard]] static engine::Scene* createScene();

    void OpenLevel();

private:
    void buildSet() override;

    engine::Sprite* splashImage = nullptr;
};
