/*
 * Builds the bride's face from stacked sprites and keeps the blemishes, covers and water drops
 * that the tools later change. build() must come first, since the helpers add to the stored layer
 * and the other methods use the sprites they make. The eyes are either blinking or closed, and
 * each switch stops the running actions first. drawFaceInto() copies the skin and its blemishes
 * into a texture.
 */
#include "Classes/spa/SpaSet.h"

#include "Classes/common/DesignSpace.h"
#include "Classes/common/Effects.h"
#include "Classes/common/Stage.h"

using namespace engine;

namespace {

constexpr Vec2 kBodyPosition{352.05f, 63.74f};
// The x of 385 also divides the face: addBlemishes() gives brow hairs left of it the left-hand
// pictures.
constexpr Vec2 kCoverPosition{385, 529.47f};
constexpr Vec2 kSparklePoint{365, 615};
constexpr int kHairZ = 2;
constexpr int kLashZ = 5;
constexpr int kEyelidZ = 7;
constexpr int kCoverZ = 15;
constexpr float kBlinkPause = 2;
constexpr int kPimplePictures = 3;
constexpr int kHairPictures = 4;

constexpr Vec2 kDrops[] = {
    {232.33f, 475.04f}, {318.14f, 364.17f}, {486.93f, 672.8f},  {483.9f, 455.16f},  {531.78f, 494.06f},
    {387.08f, 537.93f}, {413.99f, 681.66f}, {291.77f, 669.77f}, {311.65f, 488.44f}, {486.82f, 399.18f},
};
constexpr Vec2 kPimples[] = {
    {258.27f, 476.99f}, {346.12f, 683.17f}, {421.44f, 687.71f}, {512.86f, 453.65f}, {360.6f, 326.78f},
    {260.32f, 431.17f}, {455.92f, 466.61f}, {307.65f, 466.18f}, {387.51f, 463.59f}, {501.3f, 406.1f},
};
constexpr Vec2 kBrowHairs[] = {
    {330.13f, 621.36f}, {316.19f, 626.76f}, {293.17f, 634.76f}, {278.8f, 614.88f},  {272.21f, 637.35f},
    {439.92f, 620.71f}, {463.37f, 630.87f}, {487.36f, 614.88f}, {488.33f, 635.84f}, {513.3f, 638.22f},
};

}  // namespace

void SpaSet::build(Node* parent) {
    layer = parent;
    background = addSprite(layer, "Spa_BG.png", windowCentre());
    addParticles(layer, "Glitter.plist", windowCentre(), 0);
    addFace();
    addBlemishes();
    maskCover = {addCover("Spa_Char_Mask1.png"), addCover("Spa_Char_Mask2.png"),
                 addCover("Spa_Char_Mask3.png")};
    // isOnFace() tests tools against this sprite, so its size and place set the reach of the
    // treatment.
    soapCover = addCover("Soap_Mask.png");
    waterDrops.add(layer, kDrops);
}

void SpaSet::addFace() {
    eyeBack = addSprite(layer, "SpaChar_Eyeback.png", {384, 567.41f});
    eyeBall = addSprite(layer, "SpaChar_Eyeball.png", {385.5f, 567.41f});
    addSprite(layer, "Mackup_Shadow.png", kBodyPosition);
    body = addSprite(layer, "Mackup_Body.png", kBodyPosition);
    eyeLash = addSprite(layer, "SpaChar_Eyelash.png", {384, 585.38f}, kLashZ);
    eyeClose = addSprite(layer, "Spa_eyeclose.png", {382.5f, 563.42f}, kEyelidZ);
    // The eyelid is drawn closed, so it is hidden until startBlinking() or closeEyes() takes over.
    eyeClose->setVisible(false);
    eyeBrow = addSprite(layer, "SpaChar_eyebrow.png", {384.59f, 608.82f});
    lip = addSprite(layer, "SpaChar_Lip.png", {381, 397.69f});
    hair = addSprite(layer, "SpaChar_Hair.png", {370.02f, 718.66f}, kHairZ);
}

void SpaSet::addBlemishes() {
    // The index is the Spa::Round value minus one: Wash uses 0 and Mask3 uses 3.
    roundDirt = {addSprite(layer, "SpaMask_Dirt.png", {389.57f, 528.89f}),
                 addSprite(layer, "SpaMask_Dirt1.png", {377.01f, 554.93f}),
                 addSprite(layer, "SpaMask_Dirt2.png", {389.49f, 517.49f}),
                 addSprite(layer, "SpaMask_Dirt3.png", {392.49f, 527.47f})};
    for (const Vec2 point : kPimples) {
        const int picture = director().random().below(kPimplePictures) + 1;
        pimples.push_back(addSprite(layer, numbered("Spa_pimpal{}.png", picture), point));
    }
    for (const Vec2 point : kBrowHairs) {
        const char* family = point.x < kCoverPosition.x ? "Spa_left_eybro{}.png" : "Spa_right_eybro{}.png";
        // The vector's size before the push is this hair's index, so the ten hairs take pictures
        // 1, 2, 3, 4, 1 on the left and 2, 3, 4, 1, 2 on the right.
        const int picture = static_cast<int>(browHairs.size()) % kHairPictures + 1;
        browHairs.push_back(addSprite(layer, numbered(family, picture), point));
    }
    eyeDirtLeft = addSprite(layer, "Eye_dirtleft.png", {301.64f, 534.96f});
    eyeDirtRight = addSprite(layer, "Eye_dirtleft.png", {473.85f, 534.96f});
    // The right eye uses the left eye's picture, mirrored.
    eyeDirtRight->setScaleX(-1);
}

Sprite* SpaSet::addCover(const std::string& picture) {
    Sprite* cover = addSprite(layer, picture, kCoverPosition, kCoverZ);
    cover->setVisible(false);
    return cover;
}

void SpaSet::startBlinking() {
    // Without the stops, a second call would leave two loops fighting over the same sprite.
    eyeClose->stopAllActions();
    eyeLash->stopAllActions();
    eyeClose->runAction(blink(kBlinkPause));
    // The lash is the lid's opposite: gone for kBlinkTime, back for 2 s. Both loops share
    // kBlinkPause and start together to stay in step.
    eyeLash->runAction(repeatForever(hide(), delay(kBlinkTime), show(), delay(kBlinkPause)));
}

void SpaSet::closeEyes() {
    // A blink loop left running would open the eyes again.
    eyeClose->stopAllActions();
    eyeLash->stopAllActions();
    eyeClose->setVisible(true);
    eyeLash->setVisible(false);
}

void SpaSet::drawFaceInto(RenderTexture* texture) const {
    for (Sprite* part : {body, eyeBrow, eyeDirtLeft, eyeDirtRight, lip}) texture->capture(*part);
    for (Sprite* dirt : roundDirt) texture->capture(*dirt);
    // Left out, the pimples would vanish beneath the picture at the first touch of the soap.
    for (Sprite* pimple : pimples) texture->capture(*pimple);
    for (Sprite* browHair : browHairs) texture->capture(*browHair);
}

void SpaSet::celebrateFace() const {
    celebrateAt(kSparklePoint);
}

void SpaSet::celebrateAt(Vec2 point) const {
    celebrate(layer, point);
}
