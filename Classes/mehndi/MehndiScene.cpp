/*
 * Builds the set for one limb and handles its touches, the choice of a design and the switch to
 * the other limb. A touch may press the switch, the book or the design panel, even while another
 * finger holds a tool; a tool follows only the touch that took it. `step` decides which tool comes
 * next, and choosing a design takes the work back to the cone. Results stay in the scene until
 * `pressSwitch` copies them to the limb's saved pair, from which the next visit draws its picture.
 */
#include "Classes/mehndi/MehndiScene.h"

#include <algorithm>

#include "Classes/mehndi/CheckpointTables.h"

using namespace engine;

namespace {

constexpr int kHiddenZ = -10;
constexpr int kFanZ = 5;
constexpr int kSprayZ = 9;
constexpr int kToolZ = 10;
constexpr int kBreezeZ = 20;
constexpr int kSettingsZ = 100;
constexpr int kStarsZ = 200;

constexpr Vec2 kToolPanelPosition{385, 100};
constexpr Vec2 kTallToolPanelPosition{385, -48};
constexpr Vec2 kBookPosition{100.47f, 193.57f};
constexpr Vec2 kConePosition{145.89f, 161.08f};
constexpr Vec2 kFanPosition{308.62f, 190.03f};
constexpr Vec2 kShowerPosition{479.84f, 179.05f};
constexpr Vec2 kTowelPosition{656, 140};
constexpr Vec2 kSwitchPosition{56.04f, 377.72f};

// Out of sight until first picked up.
constexpr Vec2 kToolStart{385.57f, -520};
constexpr Vec2 kFanStart{1400, 536.96f};
constexpr Vec2 kParticleStart{100, -1330};
constexpr Vec2 kEraserStart{-100, -100};

constexpr Vec2 kRotorInFan{106.46f, 210.5f};
constexpr Vec2 kTopInFan{107.45f, 159.58f};
constexpr float kRotorTurnTime = 0.4f;
constexpr float kSwitchDelay = 0.5f;

}  // namespace

void MehndiScene::buildSet() {
    addSettingPanel(kSettingsZ);
    background = addSprite(this, "Mehndi_BG.png", windowCentre());
    addBody();
    addDesigns();
    addToolRow();
    addTools();
    drops.add(this, limb.drops);
    paintTexture = addPaintTexture(this, 0);
    eraser = addChild(createEraser(), kHiddenZ);
    eraser->setPosition(kEraserStart);
    designPanel = addChild(make<DesignPanel>(limb.thumbPictures), kToolZ);
    checkpoints.add(this, limb.checkpoints, kCheckpointScale, kHiddenZ);
    showSavedResult();
    squeezeOnTallScreen(background);
}

Sprite* MehndiScene::addSkin() {
    return addSprite(this, limb.skinPicture, limb.skinPosition);
}

void MehndiScene::addDesigns() {
    // Design 1 only fills the hidden sprites until a saved or chosen design replaces it.
    greenDesign = addSprite(this, numbered(limb.greenPictures, 1), limb.greenPosition);
    redDesign = addSprite(this, numbered(limb.redPictures, 1), limb.redPosition);
    skinCopy = addSkin();
    // Placed with the red design, not the green, so that the paste to be washed off lies exactly
    // over the stain. On the hands the two places differ by half a unit across and one down.
    greenCopy = addSprite(this, numbered(limb.greenPictures, 1), limb.redPosition);
    for (Sprite* sprite : {greenDesign, redDesign, skinCopy, greenCopy}) sprite->setVisible(false);
}

void MehndiScene::addToolRow() {
    toolPanel = addSprite(this, "Panel_hairsalon.png",
                          isIphone5 ? kTallToolPanelPosition : kToolPanelPosition, kToolZ);
    showerThumb = addSprite(this, "Shower_Thumb.png", inToolRow(kShowerPosition), kToolZ);
    towelThumb = addSprite(this, "Spa_Towel_Thumb.png", inToolRow(kTowelPosition), kToolZ);
    fanThumb = addSprite(this, "Fan_thumb.png", inToolRow(kFanPosition), kToolZ);
    bookThumb = addSprite(this, limb.bookPicture, inToolRow(kBookPosition), kToolZ);
    switchThumb = addSprite(this, limb.switchPicture, inToolRow(kSwitchPosition));
    coneThumb = addSprite(this, "cone_thumb.png", inToolRow(kConePosition), kToolZ);
    // Each of these wakes when the step before it is done: the fan after the cone, the shower
    // after the fan, the towel after the shower. The cone is not dimmed, but `toolUnderFinger`
    // refuses it until a design is chosen.
    for (Sprite* thumb : {showerThumb, towelThumb, fanThumb}) setActive(thumb, false);
}

void MehndiScene::addTools() {
    shower = addSprite(this, "ShowerUse.png", kToolStart, kToolZ);
    shower->setScale(0);
    showerParticle = addParticles(this, "shower2.plist", kParticleStart, kSprayZ);
    fanParticle = addParticles(this, "fan_p.plist", kParticleStart, kBreezeZ);
    towel = addSprite(this, "Spa_Towel_Use.png", kToolStart, kToolZ);
    towel->setScale(0);
    cone = addSprite(this, "cone.png", kToolStart, kToolZ);
    addFan();
}

void MehndiScene::addFan() {
    fan = addSprite(this, "fan_1.png", kFanStart, kFanZ);
    // The rotor and the top are children of the fan, placed in its own coordinates, so moving the
    // fan carries them along.
    fanRotor = addSprite(fan, "fan_2.png", kRotorInFan, kFanZ);
    fanRotor->runAction(repeatForever(rotateBy(kRotorTurnTime, 360)));
    fanTop = addSprite(fan, "fan_3.png", kTopInFan, kFanZ);
}

// Only a picture: the tools wait for a design to be chosen anew.
void MehndiScene::showSavedResult() {
    logInfo("red {}", limb.savedRed);
    logInfo("green {}", limb.savedGreen);
    if (limb.savedRed != 0) {
        redDesign->setPicture(numbered(limb.redPictures, limb.savedRed));
        redDesign->setVisible(true);
    } else if (limb.savedGreen != 0) {
        setGreenPictures(limb.savedGreen);
        greenDesign->setVisible(true);
    }
}

void MehndiScene::setGreenPictures(int design) {
    for (Sprite* sprite : {greenDesign, greenCopy}) sprite->setPicture(numbered(limb.greenPictures, design));
}

bool MehndiScene::onTouchBegan(Touch* touch, Event*) {
    if (switchThumb->contains(touchPoint)) pressSwitch();
    if (step == Step::BookClosed && bookThumb->contains(touchPoint)) openBook();
    // Another tool would strand the one that is held.
    if (!isHolding()) {
        pickUp(toolUnderFinger());
        if (activeTool != Tool::None) takeHold(*touch);
    }
    designPanel->pressArrowAt(touchPoint);
    if (const int design = designPanel->pressDesignAt(touchPoint)) chooseDesign(design);
    return true;
}

void MehndiScene::onTouchMoved(Touch* touch, Event*) {
    if (holds(*touch)) use(strokeOf(*touch));
}

void MehndiScene::onTouchEnded(Touch* touch, Event* event) {
    logInfo(fmt::runtime(limb.touchEndFormat), touchPoint.x, touchPoint.y);
    onTouchCancelled(touch, event);
}

void MehndiScene::onTouchCancelled(Touch* touch, Event*) {
    if (!holds(*touch)) return;
    letGo();
    putDown();
}

void MehndiScene::pressSwitch() {
    // With nothing finished on this visit the saved pair stays as it was, so looking in and
    // leaving keeps the earlier picture. At most one result is non-zero, since `completeShower`
    // clears the green as it sets the red.
    if (greenResult != 0 || redResult != 0) {
        limb.savedGreen = greenResult;
        limb.savedRed = redResult;
    }
    logResult("select_mehndi_red  ->{}", redResult);
    logResult("select_Mehndi_green  ->{}", greenResult);
    playTap();
    switchThumb->runAction(pulse());
    // `exchange` returns the old value, so a second press during the delay schedules no second
    // change of scene.
    if (!std::exchange(switching, true)) scheduleOnce(&MehndiScene::replace, kSwitchDelay);
}

void MehndiScene::openBook() {
    limb.savedGreen = limb.savedRed = 0;
    playTap();
    bookThumb->runAction(pulse());
    designPanel->slideIn();
    step = Step::BookOpen;
}

void MehndiScene::chooseDesign(int design) {
    if (limb.choiceTapsTwice) playTap();
    wipeSkin();
    setGreenPictures(design);
    redDesign->setPicture(numbered(limb.redPictures, design));
    step = Step::DesignChosen;
    chosenDesign = design;
    flyStars(this, touchPoint, coneThumb->position(), kStarsZ);
    playTap();
    // Touches stay off while the stars fly. `SetObject` turns them on again, so it has to follow
    // every choice.
    setTouchOff();
    scheduleOnce(&MehndiScene::SetObject, kStarFlightTime);
}

// Takes the limb back to bare skin, for a first design as for a change of mind. The fresh tag on
// the background makes the cone cover the skin and count from 0 again. The fan's record needs no
// reset, because taking the fan locks the designs away.
void MehndiScene::wipeSkin() {
    paintTexture->clear();
    greenDesign->setVisible(false);
    redDesign->setVisible(false);
    greenResult = redResult = limb.savedGreen = limb.savedRed = 0;
    setActive(fanThumb, false);
    background->setTag(kFresh);
    showerThumb->setTag(kFresh);
    checkpoints.setAllTags(kFresh);
}

void MehndiScene::SetObject() {
    setTouchOn();
    sparkle(this, coneThumb->position());
    // A cone that another finger's choice found in hand is taken up for the new design now.
    if (activeTool == Tool::Cone) beginConing();
}

void MehndiScene::level_complite() {
    // The flags outlast a change of design, so tracing a second one leaves the count at one. It
    // reaches four only with the towel, the last tool in the order.
    const auto stepsDone = std::array{coneDone, showerDone, towelDone, fanDone};
    const auto count = std::ranges::count(stepsDone, true);
    logInfo("teeemp {}", count);
    if (count == std::ssize(stepsDone)) onAllStepsDone(switchThumb);
}
