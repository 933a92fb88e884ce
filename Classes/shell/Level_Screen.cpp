#include "Classes/shell/Level_Screen.h"

#include "Classes/common/StoredKeys.h"
#include "Classes/shell/Introduction.h"
#include "Classes/shell/Main_Screen.h"

using namespace engine;

namespace {

/// The bride's preparations begin with the spa.
constexpr int kSpaLevel = 4;
constexpr int kLevelAfterHome = 6;

constexpr float kParkedLeft = -300;
constexpr float kParkedRight = 1200;
constexpr float kSlideTime = 0.5f;
constexpr float kSlideInDelay = 0.3f;
constexpr float kOpenDelay = 0.5f;
constexpr float kHomeTime = 0.6f;

constexpr Vec2 kFramePosition{382.5f, 612.83f};
constexpr float kTallFrameY = 662.83f;
constexpr Vec2 kPrevPosition{110.45f, 164.57f};
constexpr Vec2 kNextPosition{662.54f, 164.57f};
constexpr float kTallArrowY = 84.57f;
constexpr Vec2 kHomePosition{57.71f, 959.81f};

float homeScale() {
    return isIphone5 ? 1 : 0.8f;
}

}  // namespace

void Level_Screen::buildSet() {
    playMenuMusic();
    background = addSprite(this, "Level_BG.png", windowCentre());
    logInfo("temp {}", storedCompletions(director().settings()));
    addThumbs();
    mandapFrame = addSprite(this, "Level_madap.png", kFramePosition);
    addButtons();
    SetThumb();
    restoreStartValues(LookGroup::Mehndi);
    if (isIphone5) fitTallScreen();
}

void Level_Screen::addThumbs() {
    for (int level = 1; level <= kLevelCount; ++level) {
        const float x = level < Current_level ? kParkedLeft : kParkedRight;
        thumbs[level] = addSprite(this, numbered("Thumb_{}.png", level), {x, windowCentre().y});
    }
}

void Level_Screen::addButtons() {
    prevButton = addSprite(this, "L_Prev.png", kPrevPosition);
    nextButton = addSprite(this, "L_next.png", kNextPosition);
    dimArrowsAtEnds();
    homeButton = addSprite(this, "Home.png", nearTop(kHomePosition));
    homeButton->setScale(homeScale());
}

void Level_Screen::fitTallScreen() {
    squeezeOnTallScreen(background);
    mandapFrame->setScale(kTallBackgroundStretch);
    mandapFrame->setPositionY(kTallFrameY);
    prevButton->setPositionY(kTallArrowY);
    nextButton->setPositionY(kTallArrowY);
}

void Level_Screen::dimArrowsAtEnds() {
    setActive(prevButton, Current_level > 1);
    setActive(nextButton, Current_level < kLevelCount);
}

bool Level_Screen::onTouchBegan(Touch*, Event*) {
    if (thumbChosen) return true;
    if (isArrowHit(nextButton)) {
        stepLevel(nextButton, +1);
    } else if (isArrowHit(prevButton)) {
        stepLevel(prevButton, -1);
    } else if (isHitWhileIdle(thumbs[Current_level], touchPoint)) {
        chooseThumb();
    } else if (isHitWhileIdle(homeButton, touchPoint)) {
        pressHome();
    }
    return true;
}

bool Level_Screen::isArrowHit(const Node* arrow) const {
    return isHitWhileActive(arrow, touchPoint) && nextButton->isIdle() && prevButton->isIdle();
}

void Level_Screen::stepLevel(Sprite* arrow, int step) {
    playTap();
    arrow->runAction(sequence(scaleTo(0.2f, 0, 1), scaleTo(0.2f, 1), delay(0.3f)));
    slideCurrentThumbTo(step > 0 ? kParkedLeft : kParkedRight);
    Current_level += step;
    scheduleOnce(&Level_Screen::SetThumb, kSlideInDelay);
    dimArrowsAtEnds();
}

void Level_Screen::SetThumb() {
    slideCurrentThumbTo(windowCentre().x);
}

// A card that is still sliding turns round, so that only one ever comes to rest in view.
void Level_Screen::slideCurrentThumbTo(float x) {
    thumbs[Current_level]->stopAllActions();
    thumbs[Current_level]->runAction(easeBackInOut(moveTo(kSlideTime, {x, windowCentre().y})));
}

void Level_Screen::chooseThumb() {
    thumbChosen = true;
    burst(this, thumbs[Current_level]->position());
    thumbs[Current_level]->runAction(wobble());
    playTap();
    if (Current_level == kSpaLevel) reset();
    scheduleOnce(&Level_Screen::Go_to_play, kOpenDelay);
}

void Level_Screen::pressHome() {
    reset();
    setTouchOff();
    unschedule(&Level_Screen::SetThumb);  // It would bring in the card of the level set below.
    Current_level = kLevelAfterHome;
    playTap();
    homeButton->runAction(sequence(scaleTo(kHomeTime / 2, 0.7f), scaleTo(kHomeTime / 2, homeScale())));
    homeButton->runAction(rotateTo(kHomeTime, 360));
    scheduleOnce(&Level_Screen::MoveNext, kHomeTime);
}

void Level_Screen::reset() {
    latkanpos = kLatkanHome;
    restoreStartValues(LookGroup::Preparations);
}

void Level_Screen::Go_to_play() {
    goTo<Introduction>();
}

void Level_Screen::MoveNext() {
    goTo<Main_Screen>();
}

void Level_Screen::onBackKey() {
    playSound("click.mp3");
    MoveNext();
}
