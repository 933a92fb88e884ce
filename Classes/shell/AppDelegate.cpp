#include "Classes/shell/AppDelegate.h"

#include <algorithm>

#include "Classes/common/StoredKeys.h"
#include "Classes/shell/HostBridge.h"
#include "Classes/shell/SplashScreen.h"

using namespace engine;

namespace {

constexpr const char* kApplicationName = "Vivah";
constexpr double kFrameInterval = 1.0 / 60;
/// A screen whose short side is at most this much of its long side is tall.
constexpr double kTallRatio = 0.7;
constexpr int kTallOffset = 160;

void detectTallScreen(Size surface) {
    const float ratio = std::min(surface.width, surface.height) / std::max(surface.width, surface.height);
    isIphone5 = ratio <= kTallRatio;
    iphone5_Pos = isIphone5 ? kTallOffset : 0;
}

Size designResolutionFor(Size surface) {
    return {surface.width < surface.height ? kDesignShortSide : kDesignLongSide,
            surface.width > surface.height ? kDesignShortSide : kDesignLongSide};
}

/// The design resolution, its short side squeezed on a tall screen as the scenes' layers are.
Size pictureShapeFor(Size design) {
    if (!isIphone5) return design;
    const auto squeezed = [](float side) {
        return side == kDesignShortSide ? side * kTallLayerSqueeze : side;
    };
    return {squeezed(design.width), squeezed(design.height)};
}

}  // namespace

void vivahMain() {
    logInfo("main: starting {}", kApplicationName);
    static AppDelegate delegate;  // NOLINT(misc-const-correctness): hosts reach it as the current one
}

bool AppDelegate::onLaunch() {
    Director& game = director();
    if (!game.hasView()) game.openView(kApplicationName);
    game.setFrameInterval(kFrameInterval);
    game.files().setSearchPaths({game.files().writableDirectory()});
    // A share killed while it saved leaves half a picture beside the last one.
    removeLeftoverWrites(game.files().writableDirectory() / kSharedPicture);

    const Size surface = game.windowSize();
    game.settings().setReal(kAdScaleRatioKey, 1);
    game.settings().flush();
    detectTallScreen(surface);
    const Size design = designResolutionFor(surface);
    game.setDesignResolution(design, pictureShapeFor(design), kBarColour);

    goTo<SplashScreen>();
    return true;
}

void AppDelegate::onEnterBackground() {
    director().stopFrameLoop();
    audio().pauseMusic();
    audio().pauseAllEffects();
}

void AppDelegate::onEnterForeground() {
    director().startFrameLoop();
    audio().resumeMusic();
    audio().resumeAllEffects();
}

ContextAttributes AppDelegate::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}
