/*
 * Runs a scene in which a leaf rubs away the picture of the bare bride and so uncovers the paste
 * beneath it. The bare bride is captured into `paintTexture`, over `pasteMask`, and each move of
 * the holding finger erases a stroke of her. An unseen probe follows the finger and tags
 * checkpoints, whose count alone decides when the level is complete. Only the touch that took the
 * leaf can move it or send it home, and the count carries over from one hold to the next.
 */
#include "Classes/mehndi/Haldi.h"

#include "Classes/mehndi/CheckpointTables.h"

using namespace engine;

namespace {

constexpr int kProbeZ = -10;
constexpr int kCheckpointZ = -1;
constexpr int kHeldLeafZ = 10;
constexpr int kSettingsZ = 100;

constexpr Vec2 kShadowPosition{396.48f, 620.82f};
constexpr Vec2 kBridePosition{373.52f, 625.81f};
constexpr Vec2 kPastePosition{402.47f, 613.83f};
constexpr Vec2 kToolPanelPosition{385, 100};
constexpr Vec2 kBowlPosition{411.95f, 155};
constexpr Vec2 kLeafHome{514.78f, 162};
constexpr Vec2 kProbeStart{-100, -100};
constexpr Vec2 kBurstPosition{365, 615};

constexpr Vec2 kHintStart{514.78f, 147};
constexpr Vec2 kHintFrom{562.71f, 139.61f};
constexpr Vec2 kHintTo{489.83f, 473.06f};
constexpr Vec2 kHintAway{7897, 7854};

// A tall screen shows the bride larger, rather than more of the courtyard, and as wide as she is tall.
constexpr Vec2 kTallScale{0.9f / kTallLayerSqueeze, 0.9f};
constexpr float kTallToolPanelScale = 1.1f;
// The gear stands as far in from the corner as in the other scenes.
constexpr Vec2 kTallSettingsCorner{-259, 490};

/// The tag of a checkpoint that the leaf has passed, and of the background once the leaf has been taken.
constexpr int kTouched = 1;
constexpr int kCheckpointsNeeded = 160;
// The count only rises from here, to 211 and on, so it cannot equal 160 again and the level
// completes once.
constexpr int kFinishedCount = 210;

}  // namespace

void Haldi::buildSet() {
    addSettingPanel(kSettingsZ);
    playMusic("Haldii.mp3");
    background = addSprite(this, "Haldi_BG.png", windowCentre());
    addBride();
    addTools();
    paintTexture = addPaintTexture(this, 0);
    checkpoints.add(this, kHaldiCheckpoints, kCheckpointScale, kCheckpointZ);
    hintHand = addSprite(this, "hand.png", kHintStart);
    hintHand->runAction(dragHint(kHintFrom, kHintTo));
    Photo_Init();
    if (isIphone5) fitTallScreen();
}

void Haldi::addBride() {
    characterShadow = addSprite(this, "Haldi_shadow.png", kShadowPosition);
    character = addSprite(this, "haldi_character.png", kBridePosition);
    pasteMask = addSprite(this, "Haldi_mask.png", kPastePosition);
    characterCopy = addSprite(this, "haldi_character.png", kBridePosition);
}

void Haldi::addTools() {
    toolPanel = addSprite(this, "Panel_hairsalon.png", kToolPanelPosition);
    bowl = addSprite(this, "Haldi.png", kBowlPosition);
    leaf = addSprite(this, "Leaf.png", kLeafHome);
    logInfo("Width={:f} Height= {:f}", windowSize().width, windowSize().height);
    brushProbe = addSprite(this, kBrushPicture, kProbeStart, kProbeZ);
}

void Haldi::fitTallScreen() {
    settingPanel->moveButtonsTo(kTallSettingsCorner);
    setScale(kTallScale.x, kTallScale.y);
    // The layer's scale acts on its children too, so the background is fitted to the window only
    // after `setScale`.
    coverWindow(background);
    toolPanel->setScale(kTallToolPanelScale);
    logInfo("scale {:f} ", scaleX());
}

void Haldi::Photo_Init() {
    paintTexture->clear();
    captureHidden(paintTexture, characterCopy);
}

bool Haldi::onTouchBegan(Touch* touch, Event*) {
    if (isHolding() || !leaf->contains(touchPoint)) return true;
    takeHold(*touch);
    pickUpLeaf();
    return true;
}

void Haldi::pickUpLeaf() {
    // The hint is an action that moves the hand, so it is stopped first, or it would bring the
    // hand back.
    hintHand->stopAllActions();
    hintHand->setPosition(kHintAway);
    leaf->setZOrder(kHeldLeafZ);
    // Only the first pickup goes past here. Covering the bride again later would hide paste
    // already uncovered, while its checkpoints stayed counted.
    if (background->tag() == kTouched) return;
    background->setTag(kTouched);
    Photo_Init();
}

void Haldi::onTouchMoved(Touch* touch, Event*) {
    if (!holds(*touch)) return;
    stampAlong(paintTexture, createEraser(), strokeOf(*touch));
    leaf->setPosition(touchPoint);
    // Both tests below use the probe's box, so it is moved before them. One move adds at most one
    // checkpoint, so the level takes at least 160 moves.
    brushProbe->setPosition(touchPoint);
    rubbing.playWhile(brushProbe->overlaps(*pasteMask), "soap_mask.mp3");
    if (checkpoints.markFirstUnder(brushProbe, kTouched)) countCheckpoint();
}

void Haldi::countCheckpoint() {
    logInfo("Falg {}", ++checkpointCount);
    if (checkpointCount != kCheckpointsNeeded) return;
    checkpointCount = kFinishedCount;
    celebrate(this, kBurstPosition);
    completeLevel();
}

void Haldi::onTouchEnded(Touch* touch, Event* event) {
    logInfo("Vec2(POSX*{:.2f},POSY*{:.2f})", touchPoint.x, touchPoint.y);
    onTouchCancelled(touch, event);
}

void Haldi::onTouchCancelled(Touch* touch, Event*) {
    if (!holds(*touch)) return;
    letGo();
    leaf->setPosition(kLeafHome);
    rubbing.stop();
}
