/*
 * Supplies the hands' table of pictures, places and thresholds to the shared mehndi scene, and
 * adds the body behind them. The steps themselves run in `MehndiScene`, which calls back here to
 * add the body, to answer the last finished step and to change scene. Finishing the steps sets the
 * other limb's thumbnail pulsing without end and does not complete the level.
 */
#include "Classes/mehndi/Hand_mahndi.h"

#include "Classes/mehndi/CheckpointTables.h"
#include "Classes/mehndi/Lag_mahndi.h"

using namespace engine;

namespace {

constexpr Vec2 kBodyPosition{383, 593.37f};
constexpr float kBeckonSmall = 0.6f;
constexpr float kBeckonLarge = 0.8f;

// The scene keeps a reference to this table, so the table must outlive it. Though the table is
// constant, `savedGreen` and `savedRed` are references that the scene writes through, so the
// choice outlasts the scene.
constexpr Limb kHands{
    .skinPicture = "Mehandi_hand.png",
    .skinPosition = {381.5f, 593.37f},
    .bookPicture = "Mehndi_book.png",
    .switchPicture = "Main_thumb_Leg.png",
    .thumbPictures = "thumb_hand_{}.png",
    .greenPictures = "Green_hand_{}.png",
    .redPictures = "Red_hand_{}.png",
    .greenPosition = {382.5f, 678.73f},
    .redPosition = {382, 677.73f},
    .drops = {{{545.73f, 513.5f},
               {319.11f, 483.55f},
               {363.53f, 599.86f},
               {485.83f, 568.41f},
               {501.31f, 775.57f},
               {666.54f, 974.24f},
               {270.69f, 600.85f},
               {279.17f, 724.65f},
               {203.3f, 829.98f},
               {114.94f, 980.73f}}},
    .checkpoints = kHandCheckpoints,
    .checkpointsNeeded = 240,
    .countAfterCone = 600,
    .burstPosition = {365, 615},
    .savedGreen = Hand_Select_Mehandi_green,
    .savedRed = Hand_Select_Mehandi_Red,
    .showerRevealsAll = false,
    .choiceTapsTwice = false,
    .logsResults = true,
    .touchEndFormat = "Vec2({:.2f},{:.2f}))",
};

}  // namespace

Hand_mahndi::Hand_mahndi() : SceneOf(kHands) {}

void Hand_mahndi::buildSet() {
    MehndiScene::buildSet();
    playMusic("Mehandi.mp3");
}

void Hand_mahndi::addBody() {
    bodyShadow = addSprite(this, "Mehndi_body_shadow.png", kBodyPosition);
    body = addSprite(this, "Mehndi_Body.png", kBodyPosition);
    handShadow = addSprite(this, "Mehandi_hand_shadow.png", kHands.skinPosition);
    hand = addSkin();
}

void Hand_mahndi::onAllStepsDone(Sprite* legThumb) {
    legThumb->runAction(repeatForever(pulse(kBeckonSmall, kBeckonLarge)));
}

void Hand_mahndi::replace() {
    goTo<Lag_mahndi>();
}
