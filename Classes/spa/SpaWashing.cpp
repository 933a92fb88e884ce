/*
 * Turns each move of the soap, brush, shower or towel into paint, sound and progress on the face.
 * Lather and masks share paint(), which rubs holes into a picture of the face, lets the tool's
 * cover fill them and counts the checkpoints reached; rinse() rubs at the same texture, and dry()
 * counts drops instead. build() must come first, since the rest works on the nodes it makes. The
 * checkpoint count and the tags last for one stroke, until endStroke(), while wetness and wiped
 * drops carry over until reset().
 */
#include "Classes/spa/SpaWashing.h"

#include "Classes/common/Stage.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {

enum CheckpointTag { kUntouched, kPainted, kRinsed };
// A cover is prepared by its first painting move in a stroke and unprepared by endStroke(), so
// Photo_Init() runs once per cover and stroke.
enum CoverTag { kUnprepared, kPrepared };

// clang-format off
constexpr Vec2 kCheckpoints[] = {
    {293.71f, 333.91f}, {268.75f, 354.66f}, {243.79f, 385.13f}, {223.37f, 415.61f}, {205.86f, 451.05f},
    {194.4f, 487.58f},  {189.87f, 515.03f}, {422.96f, 684.25f}, {190.95f, 633.25f}, {196.89f, 673.66f},
    {218.83f, 690.74f}, {245.84f, 719.7f},  {270, 730},         {284.2f, 744.55f},  {295.23f, 739.15f},
    {298.25f, 727.69f}, {180.9f, 564.95f},  {181.44f, 597.8f},  {237.85f, 689.22f}, {493.41f, 676.69f},
    {284.2f, 705.22f},  {289.72f, 700.24f}, {326.67f, 742.61f}, {370.11f, 740.66f}, {414.53f, 744.55f},
    {451.49f, 738.72f}, {486.93f, 718.62f}, {512.32f, 697.22f}, {533.29f, 675.82f}, {548.31f, 649.67f},
    {564.73f, 553.93f}, {564.73f, 517.4f},  {557.28f, 475.04f}, {548.74f, 443.06f}, {529.29f, 412.15f},
    {251.79f, 673.23f}, {502.38f, 371.3f},  {476.88f, 343.85f}, {441.44f, 320.73f}, {394.54f, 301.28f},
    {342.67f, 310.79f}, {540.31f, 496.01f}, {491.9f, 468.99f},  {481.85f, 489.52f}, {453.43f, 467.48f},
    {498.82f, 426.63f}, {516.86f, 460.99f}, {252.33f, 454.08f}, {300, 430},         {274.69f, 479.58f},
    {312.62f, 460.13f}, {315.22f, 492.12f}, {279.23f, 422.74f}, {369.03f, 471.15f}, {384, 350},
    {369.03f, 492.12f}, {371.63f, 508.54f}, {371.63f, 583.32f}, {473.42f, 410.21f}, {294.69f, 373.25f},
    {379.08f, 608.82f}, {378.54f, 544.85f}, {374.54f, 662.21f}, {421.98f, 677.12f}, {450.94f, 693.11f},
    {370.11f, 694.63f}, {331.64f, 685.76f}, {460.89f, 369.79f}, {471.37f, 444.57f}, {408.04f, 714.08f},
};
// clang-format on
constexpr int kCheckpointTotal = std::ssize(kCheckpoints);
// The three thresholds are out of 70 checkpoints, within a single stroke: 50 is about 71 percent,
// 55 about 79 and 66 about 94.
constexpr int kEnoughLather = 50;
constexpr int kEnoughMask = 55;
constexpr int kEnoughRinsing = 66;
/// Beyond any real count, so that a stroke finishes only once.
constexpr int kFinished = 72;

/// Its wide clear margin is the reach of the soap and the brushes.
constexpr const char* kContactPicture = "Spa_pimpal1.png";
constexpr float kContactScale = 1.1f;
constexpr Vec2 kBristles{0, 100};
constexpr Vec2 kWaterJet{0, 90};

constexpr int kContactZ = -15;
constexpr int kCheckpointZ = -5;
// The paint texture waits here while idle; Photo_Init() lifts it to kOnTheSkin and reset() sends
// it back.
constexpr int kBehindTheRoom = -1;
constexpr int kOnTheSkin = 1;

// Opacities.
constexpr int kFaintestDirt = 50;
constexpr int kFadePerMove = 2;
constexpr int kSoaked = 250;

}  // namespace

void SpaWashing::build(Node* parent) {
    washContact = addSprite(parent, kContactPicture, {}, kContactZ);
    washContact->setScale(kContactScale);
    eraseTexture = addPaintTexture(parent, kBehindTheRoom);
    checkpoints.add(parent, kCheckpoints, 1, kCheckpointZ, kContactPicture);
    eraseStamp = parent->addChild(createEraser(), kBehindTheRoom);
}

std::array<Sprite*, 4> SpaWashing::covers() const {
    return {set.soapCover, set.maskCover[0], set.maskCover[1], set.maskCover[2]};
}

Sprite* SpaWashing::cover() const {
    switch (tools.inHand()) {
        case SpaTool::MaskBrush1: return set.maskCover[0];
        case SpaTool::MaskBrush2: return set.maskCover[1];
        case SpaTool::MaskBrush3: return set.maskCover[2];
        default: return set.soapCover;
    }
}

void SpaWashing::Photo_Init() {
    checkpointCount = 0;
    eraseTexture->setZOrder(kOnTheSkin);
    set.drawFaceInto(eraseTexture);
    // With this blend the cover adds nothing to the opaque frame, and shows only in the texture's holes.
    cover()->setVisible(true);
    cover()->setBlend(kBlendUnder);
}

bool SpaWashing::paint(const Stroke& stroke, Vec2 tip) {
    if (cover()->tag() != kPrepared) {
        cover()->setTag(kPrepared);
        Photo_Init();
    }
    // The holes must be cut before the cover is captured, or this move's part of the stroke would
    // stay unfilled until the next one.
    stampAlong(eraseTexture, eraseStamp, stroke, tip);
    eraseTexture->capture(*cover());
    tools.follow(stroke.current);
    washContact->setPosition(stroke.current);
    // A move adds one checkpoint at most, however long it is, so a lather needs at least 50 moves.
    if (!checkpoints.markFirstUnder(washContact, kPainted)) return false;
    ++checkpointCount;
    return true;
}

bool SpaWashing::finishPaintingAt(int checkpointsNeeded) {
    if (checkpointCount < checkpointsNeeded || checkpointCount > kCheckpointTotal) return false;
    // At 72 the count is above the total of 70, so the test above fails for the rest of the
    // stroke, even if more checkpoints are added.
    checkpointCount = kFinished;
    set.celebrateFace();
    // Clearing removes what is left of the face picture, so that the capture below shows the cover
    // whole, not just along the stroke.
    eraseTexture->clear();
    eraseTexture->capture(*cover());  // At once: there may be no further move to draw it.
    return true;
}

bool SpaWashing::lather(const Stroke& stroke) {
    paint(stroke, {});
    tools.contactSound.playWhile(set.isOnFace(tools.soapTool), "soap_mask.mp3");
    return finishPaintingAt(kEnoughLather);
}

void SpaWashing::brushOnMask(const Stroke& stroke) {
    if (paint(stroke, kBristles)) logInfo("val flag{}", checkpointCount);
    tools.contactSound.playWhile(set.isOnFace(tools.toolContact), "applying_mask.mp3");
    finishPaintingAt(kEnoughMask);
}

void SpaWashing::rinse(const Stroke& stroke, Sprite* loosenedDirt) {
    stampAlong(eraseTexture, eraseStamp, stroke, kWaterJet);
    // With the last stamp at (300, 490), the shower is put at (300, 400).
    tools.follow(eraseStamp->position() - kWaterJet);  // It stays with the last stamp, behind the finger.
    // The count grows inside the log call's argument, so the increment must be kept if the logging
    // goes; the number printed is the one before it.
    if (checkpoints.markFirstUnder(tools.toolContact, kRinsed)) logInfo("SDUMY{}", checkpointCount++);
    // The test comes before the subtraction, so dirt at 51 still drops to 49 and then stays there.
    if (loosenedDirt && loosenedDirt->opacity() > kFaintestDirt) {
        loosenedDirt->setOpacity(loosenedDirt->opacity() - kFadePerMove);
    }

    WaterDrops& drops = set.waterDrops;
    if (drops.wetness() < kSoaked) drops.wetByOneStep();
    // Full wetness doubles as the mark that rinsing is done, which keeps the celebration from
    // repeating on later moves.
    if (checkpointCount < kEnoughRinsing || drops.wetness() < kSoaked || drops.wetness() == kOpaque) return;
    drops.setWetness(kOpaque);
    eraseTexture->clear();
    set.celebrateFace();
}

void SpaWashing::dry(Vec2 point) {
    tools.follow(point);
    tools.contactSound.playWhile(set.isOnFace(tools.toolContact), "p1_bubble on face.mp3");
    if (!set.waterDrops.wipeUnder(tools.towelTool, kFadePerMove)) return;
    // Equality lets only the last drop celebrate; a greater-or-equal test could fire again.
    if (++dropsWiped == set.waterDrops.count()) set.celebrateFace();
}

void SpaWashing::endStroke() {
    checkpointCount = 0;
    checkpoints.setAllTags(kUntouched);
    for (Sprite* each : covers()) each->setTag(kUnprepared);
}

void SpaWashing::reset() {
    endStroke();
    set.waterDrops.setWetness(0);
    // endStroke() leaves this alone, because drying may take several strokes.
    dropsWiped = 0;
    for (Sprite* each : covers()) each->setVisible(false);
    eraseTexture->clear();
    eraseTexture->setZOrder(kBehindTheRoom);
}
