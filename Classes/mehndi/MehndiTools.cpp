/*
 * Carries out the work of the four tools, from pickup through each move to putting down. `pickUp`,
 * `use` and `putDown` hand each call to the method for the active tool. The cone and the shower
 * erase `paintTexture` to bare the design beneath; the cone and the fan finish by counting
 * checkpoints, the shower by the wetness of the drops and the towel by the drops wiped.
 * `checkpointCount` is shared, so a tool's first pickup restarts it and later ones carry on. Each
 * finished step lets `toolUnderFinger` offer the next tool.
 */
#include "Classes/mehndi/MehndiScene.h"

using namespace engine;

namespace {

constexpr int kCoverZ = 1;
constexpr int kHeldFanZ = 30;
constexpr int kHeldSprayZ = 49;
constexpr int kHeldToolZ = 50;

// Measured from the finger.
constexpr Vec2 kConeTip{-40, 120};
constexpr Vec2 kWashedSpot{0, 90};
constexpr Vec2 kShowerLift{0, 100};
/// Measured from the shower.
constexpr Vec2 kNozzle{-20, 20};

// Out of sight between uses.
constexpr Vec2 kConeRest{514.78f, -562};
constexpr Vec2 kFanRest{14000, 510};
constexpr Vec2 kParticleRest{102100, -1542};
constexpr Vec2 kEraserRest{-200, -200};
constexpr Vec2 kEraserRestAfterCone{514.78f, 162};
constexpr float kTowelRestY = -200;

constexpr float kSwapTime = 0.1f;
constexpr float kTowelDropTime = 0.3f;
constexpr float kTowelSwell = 1.2f;

/// A finished step sets the count beyond any that completes one.
constexpr int kFinishedCount = 600;
constexpr int kHighestUnfinishedCount = 500;
/// Every move of the shower makes the drops one more opaque, and every rub of the towel `kRub` less.
constexpr int kRinsed = 250;
constexpr int kSoaked = 255;
// A soaked drop at 255 thus takes 64 rubs, as 63 take off only 252.
constexpr int kRub = 4;

// The thumbnail waits 0.1 s, while the shower moves back to it, and then grows for another 0.1 s.
// Its old action is stopped because a short tap can end while the towel's thumbnail is still
// shrinking.
void growBack(Sprite* thumb) {
    thumb->stopAllActions();
    thumb->runAction(sequence(delay(kSwapTime), scaleTo(kSwapTime, 1)));
}

}  // namespace

// Any tool.

MehndiScene::Tool MehndiScene::toolUnderFinger() const {
    // The cone may be taken again after its own step is done, until the fan makes its thumbnail
    // inactive, so `step` is not asked here.
    if (chosenDesign != 0 && coneThumb->contains(touchPoint) && isActive(coneThumb)) return Tool::Cone;
    if (step == Step::ConeDone && fanThumb->contains(touchPoint)) return Tool::Fan;
    if (step == Step::FanDone && showerThumb->contains(touchPoint)) return Tool::Shower;
    if (step == Step::ShowerDone && towelThumb->contains(touchPoint)) return Tool::Towel;
    return Tool::None;
}

void MehndiScene::pickUp(Tool tool) {
    // Set before the pickup runs, because `Photo_Init` reads it to tell washing from coning.
    activeTool = tool;
    switch (tool) {
        case Tool::Cone: return pickUpCone();
        case Tool::Fan: return pickUpFan();
        case Tool::Shower: return pickUpShower();
        case Tool::Towel: return pickUpTowel();
        case Tool::None: return;
    }
}

void MehndiScene::use(const Stroke& stroke) {
    switch (activeTool) {
        case Tool::Cone: return moveCone(stroke);
        case Tool::Fan: return moveFan();
        case Tool::Shower: return moveShower(stroke);
        case Tool::Towel: return moveTowel();
        case Tool::None: return;
    }
}

void MehndiScene::putDown() {
    toolSound.stop();
    switch (std::exchange(activeTool, Tool::None)) {
        case Tool::Cone: return putDownCone();
        case Tool::Fan: return putDownFan();
        case Tool::Shower: return putDownShower();
        case Tool::Towel: return putDownTowel();
        case Tool::None: return;
    }
}

bool MehndiScene::beginWorkOnce(Node* record) {
    if (hasBegunWork(record)) return false;
    record->setTag(kPickedUp);
    checkpointCount = 0;
    return true;
}

// For the cone, bare skin covers the green design. For the shower, the skin with `greenCopy` drawn
// over it covers the red one, so erasing takes off skin and paste together and leaves the stain.
void MehndiScene::Photo_Init() {
    const bool washing = activeTool == Tool::Shower;
    paintTexture->clear();
    paintTexture->setZOrder(kCoverZ);
    captureHidden(paintTexture, skinCopy);
    if (washing) captureHidden(paintTexture, greenCopy);
    // Left beneath the stain, the paste would show as a green fringe that never washes off.
    greenDesign->setVisible(!washing);
    redDesign->setVisible(washing);
}

void MehndiScene::revealAll(Sprite* design) {
    paintTexture->clear();
    design->setVisible(true);
}

bool MehndiScene::hasEnoughCheckpoints() const {
    // The upper bound shuts out the counts that mark a finished step. On the hands the cone
    // completes at 240 and the count jumps to 600; later moves can only raise it, so they do not
    // complete the step again.
    return checkpointCount >= limb.checkpointsNeeded && checkpointCount <= std::ssize(limb.checkpoints);
}

void MehndiScene::completeStep(Step next, bool& done) {
    step = next;
    celebrate(this, limb.burstPosition);
    // Set before `level_complite` counts the flags, or the last step would find only three.
    done = true;
    level_complite();
}

void MehndiScene::dimIfFinished(Sprite* thumb) const {
    logInfo("count {}", checkpointCount);
    // An unfinished fan stays below 240 on the hands or 110 on the feet, and an unfinished shower
    // at 0. Both finish at 600, so 500 tells them apart.
    if (checkpointCount > kHighestUnfinishedCount) setActive(thumb, false);
}

// The cone uncovers the design in green paste.

void MehndiScene::pickUpCone() {
    playTap();
    coneThumb->setVisible(false);
    cone->setPosition(touchPoint);
    beginConing();
}

void MehndiScene::beginConing() {
    if (beginWorkOnce(background)) Photo_Init();
}

void MehndiScene::moveCone(const Stroke& stroke) {
    cone->setPosition(touchPoint);
    // Held while another finger chose a design, it works on it only once the stars have reached the cone.
    if (!hasBegunWork(background)) return toolSound.stop();
    // The work is done at the tip: a finger at (400, 500) uncovers the design around (360, 620).
    stampAlong(paintTexture, eraser, stroke, kConeTip);
    if (checkpoints.markFirstUnder(eraser, kConed)) logInfo("Falg {}", ++checkpointCount);
    toolSound.playWhile(eraser->overlaps(*greenDesign), "soap_mask.mp3");
    if (hasEnoughCheckpoints()) completeCone();
}

void MehndiScene::completeCone() {
    checkpointCount = limb.countAfterCone;
    greenResult = chosenDesign;
    logResult("flag {}", static_cast<int>(Step::ConeDone));
    logResult("select_Mehndi_green  ->{}", greenResult);
    setActive(fanThumb, true);
    // Enough checkpoints stand for the whole design, so the parts that the cone missed are shown
    // too.
    revealAll(greenDesign);
    completeStep(Step::ConeDone, coneDone);
}

void MehndiScene::putDownCone() {
    cone->setPosition(kConeRest);
    coneThumb->setVisible(true);
    eraser->setPosition(inToolRow(kEraserRestAfterCone));
}

// The fan dries what the cone has passed. Once it is taken, the design is final.

void MehndiScene::pickUpFan() {
    playTap();
    toolSound.start("Fan.mp3");
    setActive(bookThumb, false);
    setActive(coneThumb, false);
    designPanel->lockAway();
    fanThumb->setVisible(false);
    fan->setZOrder(kHeldFanZ);
    fan->setPosition(touchPoint);
    fanParticle->setPosition(touchPoint);
    beginWorkOnce(fanThumb);
}

void MehndiScene::moveFan() {
    fan->setPosition(touchPoint);
    fanParticle->setPosition(touchPoint);
    // Only a checkpoint tagged by the cone can advance, and its new tag keeps it from being
    // counted twice.
    if (checkpoints.advanceFirstUnder(fan, kConed, kFanned)) logInfo("counter {}", ++checkpointCount);
    if (!hasEnoughCheckpoints()) return;
    checkpointCount = kFinishedCount;
    setActive(showerThumb, true);
    completeStep(Step::FanDone, fanDone);
}

void MehndiScene::putDownFan() {
    fan->setPosition(kFanRest);
    fanParticle->setPosition(kParticleRest);
    fanThumb->setVisible(true);
    dimIfFinished(fanThumb);
}

// The shower washes the paste off the red stain, and leaves drops.

void MehndiScene::pickUpShower() {
    playTap();
    toolSound.start("p1_p2_p4_shower.mp3");
    setActive(fanThumb, false);
    // Taken again while it is being put away, it would go on shrinking in the hand.
    shower->stopAllActions();
    showerThumb->stopAllActions();
    shower->setScale(1);
    showerThumb->setScale(0);
    placeShower(touchPoint);
    showerParticle->setZOrder(kHeldSprayZ);
    shower->setZOrder(kHeldToolZ);
    // Covering the stain at a later pickup would put back paste that has been washed off.
    if (beginWorkOnce(showerThumb)) Photo_Init();
}

void MehndiScene::placeShower(Vec2 point) {
    shower->setPosition(point);
    showerParticle->setPosition(point + kNozzle);
}

void MehndiScene::moveShower(const Stroke& stroke) {
    stampAlong(paintTexture, eraser, stroke, kWashedSpot);
    // For a finger at (400, 500) the water clears the paste around (400, 590), the shower sits at
    // (400, 600) and its spray starts from (380, 620).
    placeShower(touchPoint + kShowerLift);
    // Washing goes on after the step is done, but the drops no longer change. At 250
    // `completeShower` lifts the wetness to 255, so later moves stop here.
    if (drops.wetness() >= kRinsed) return;
    drops.wetByOneStep();
    if (drops.wetness() == kRinsed) completeShower();
}

void MehndiScene::completeShower() {
    drops.setWetness(kSoaked);
    checkpointCount = kFinishedCount;
    // From now on `pressSwitch` saves the stain alone; until now, leaving would have saved the
    // paste.
    greenResult = 0;
    redResult = chosenDesign;
    logResult("select_mehndi_red  ->{}", redResult);
    if (limb.showerRevealsAll) revealAll(redDesign);
    setActive(towelThumb, true);
    completeStep(Step::ShowerDone, showerDone);
}

void MehndiScene::putDownShower() {
    eraser->setPosition(kEraserRest);
    showerParticle->setPosition(kParticleRest);
    shower->runAction(sequence(moveTo(kSwapTime, showerThumb->position()), scaleTo(kSwapTime, 0)));
    growBack(showerThumb);
    dimIfFinished(showerThumb);
}

// The towel wipes the drops away.

void MehndiScene::pickUpTowel() {
    playTap();
    setActive(showerThumb, false);
    // Taken again while it is being put away, it would go on falling off the screen.
    towel->stopAllActions();
    towelThumb->stopAllActions();
    towel->setPosition(touchPoint);
    towel->setZOrder(kHeldToolZ);
    towel->runAction(pulse(kTowelSwell));
    towelThumb->runAction(scaleTo(kSwapTime, 0));
    if (beginWorkOnce(towelThumb)) revealAll(redDesign);
}

void MehndiScene::moveTowel() {
    eraser->setPosition(touchPoint);
    towel->setPosition(touchPoint);
    toolSound.playWhile(eraser->overlaps(*greenDesign), "p1_bubble on face.mp3");
    // `wipedDrops` rises only when `wipeUnder` answers true, and equality completes the step at
    // the last drop alone, the tenth of the ten in each limb's table.
    if (drops.wipeUnder(towel, kRub) && ++wipedDrops == drops.count()) completeStep(Step::AllDone, towelDone);
}

void MehndiScene::putDownTowel() {
    eraser->setPosition(kEraserRest);
    // The swelling from the pickup may still be running, and would work against the shrinking to 0
    // that ends the fall.
    towel->stopAllActions();
    towel->runAction(sequence(moveTo(kTowelDropTime, {towel->position().x, kTowelRestY}), scaleTo(0, 0)));
    growBack(towelThumb);
    logInfo("drop {}", drops.wetness());
    // The towel leaves `checkpointCount` at 0, so `dimIfFinished` would never dim its thumbnail;
    // the wetness decides instead.
    if (drops.wetness() == 0) setActive(towelThumb, false);
}
