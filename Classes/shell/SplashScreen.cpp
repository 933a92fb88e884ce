/*
 * Shows one centred picture in a scene stretched vertically about its top centre by a stored
 * ratio, then goes to Main_Screen through a one-off timer after 1.5 seconds.
 */
#include "Classes/shell/SplashScreen.h"

#include "Classes/common/StoredKeys.h"
#include "Classes/shell/Main_Screen.h"

using namespace engine;

namespace {

constexpr float kSplashTime = 1.5f;

}  // namespace

Scene* SplashScreen::createScene() {
    Scene* scene = SceneOf::createScene();
    scene->setAnchor(kAnchorTopCentre);
    scene->setScaleY(director().settings().real(kAdScaleRatioKey));
    return scene;
}

void SplashScreen::buildSet() {
    splashImage = addSprite(this, "Potrait.png", windowCentre());
    scheduleOnce(&SplashScreen::OpenLevel, kSplashTime);
}

void SplashScreen::OpenLevel() {
    goTo<Main_Screen>();
}
