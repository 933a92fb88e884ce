#include "Classes/shell/Main_Screen.h"

#include "Classes/shell/HostBridge.h"
#include "Classes/shell/Level_Screen.h"

using namespace engine;

namespace {

constexpr const char* kFlourish = "title.mp3";

constexpr Vec2 kTitleStart{380.51f, 1022.66f};
constexpr float kTitleRestX = 384.05f;
constexpr float kTitleSway = 30;
constexpr Vec2 kPlayPosition{150, 481.05f};
constexpr float kPlayDelay = 0.9f;
constexpr float kEntranceTime = 3;

struct Figure {
    const char* picture;
    float startX;
    Vec2 rest;
    float hopHeight;
    int hops;
    float breathTime;
    float breathPause;
    const char* eyelids;
    Vec2 eyes;
    float blinkPause;
};

// clang-format off
constexpr Figure kGroom{.picture = "MainBoy.png", .startX = 1090, .rest = {638.58f, 224.97f},
                        .hopHeight = 10, .hops = 5, .breathTime = 1.5f, .breathPause = 1.0f,
                        .eyelids = "man_close_eye.png", .eyes = {231.75f, 820.49f}, .blinkPause = 2};
constexpr Figure kBride{.picture = "MainGirl.png", .startX = 900, .rest = {447.4f, 176.55f},
                        .hopHeight = 12, .hops = 6, .breathTime = 1.3f, .breathPause = 0.9f,
                        .eyelids = "girl_close_eye.png", .eyes = {197.31f, 778.56f}, .blinkPause = 3};
// clang-format on

Sprite* addFigure(Node* layer, const Figure& figure) {
    Sprite* sprite = addSprite(layer, figure.picture, {figure.startX, figure.rest.y});
    sprite->runAction(moveTo(kEntranceTime, figure.rest));
    sprite->runAction(jumpBy(kEntranceTime, {}, figure.hopHeight, figure.hops));
    sprite->runAction(repeatForever(scaleTo(figure.breathTime, 1, 1.01f), scaleTo(figure.breathTime, 1),
                                    delay(figure.breathPause)));
    return sprite;
}

Sprite* addEyelids(Sprite* sprite, const Figure& figure) {
    Sprite* eyelids = addSprite(sprite, figure.eyelids, figure.eyes);
    eyelids->runAction(blink(figure.blinkPause));
    return eyelids;
}

}  // namespace

void playMenuMusic() {
    playMusic("Phone cllas.mp3");
    if (!isMusicOnOff) audio().setMusicVolume(kMusicVolume);
}

void Main_Screen::buildSet() {
    playMenuMusic();
    playSound(kFlourish);
    // A tall screen shows more sky and terrace between the same pillars.
    background = addSprite(this, isIphone5 ? "BGG_Tall.png" : "BGG.png", windowCentre());
    addTitle();
    addPlayButton();
    groomSprite = addFigure(this, kGroom);
    brideSprite = addFigure(this, kBride);
    groomEyesClosed = addEyelids(groomSprite, kGroom);
    brideEyesClosed = addEyelids(brideSprite, kBride);
    squeezeOnTallScreen(background);
}

void Main_Screen::addTitle() {
    titleSprite = addSprite(this, "title.png", nearTop(kTitleStart));
    titleSprite->setAnchor(kAnchorTopCentre);
    titleSprite->setScaleY(0);
    titleSprite->runAction(sequence(delay(0.8f), easeBackIn(scaleTo(0.6f, 1)), delay(1.59f)));

    const auto swayTo = [y = titleSprite->position().y](float offset) {
        return moveTo(0.5f, {kTitleRestX + offset, y});
    };
    titleSprite->runAction(
        repeatForever(delay(0.5f), swayTo(-kTitleSway), swayTo(0), swayTo(kTitleSway), swayTo(0)));
}

void Main_Screen::addPlayButton() {
    playButton = addSprite(this, "Play.png", kPlayPosition);
    playButton->runAction(repeatForever(scaleTo(0.2f, 0, 1), scaleTo(0.2f, 1), scaleTo(0.7f, 1)));
}

void Main_Screen::onTouchEnded(Touch*, Event*) {
    logPoint(touchPoint);
    if (isHitWhileWaiting(playButton)) {
        pressPlay();
    } else if (isHitWhileWaiting(titleSprite)) {
        jiggleTitle();
    }
}

// Play and the title each run one endless action while they wait for a tap.
bool Main_Screen::isHitWhileWaiting(const Node* node) const {
    return currentPress().isOn(node) && node->runningActions() == 1;
}

void Main_Screen::pressPlay() {
    playTap();
    playButton->stopAllActions();
    playButton->setRotation(0);
    playButton->setScale(1);
    scheduleOnce(&Main_Screen::GotoPlay, kPlayDelay);
}

void Main_Screen::jiggleTitle() {
    playSound(kFlourish);
    const Vec2 rest{kTitleRestX, titleSprite->position().y};
    titleSprite->runAction(sequence(scaleTo(0.5f, 0.8f, 1.2f), scaleTo(0.5f, 1), delay(1.18f)));
    titleSprite->runAction(jumpBy(1, {}, 15, 2));
    titleSprite->runAction(sequence(easeBackInOut(moveBy(1, {80, 0})), moveTo(1, rest), delay(0.2f)));
}

void Main_Screen::GotoPlay() {
    goTo<Level_Screen>();
}

void Main_Screen::onBackKey() {
    playTap();
    ExitPopUp();
}
