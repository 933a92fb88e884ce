/*
 * Supplies the feet's table to the shared mehndi scene and puts their shadow and skin behind the
 * designs. The switch thumbnail leads back to the hands, while finishing all four steps completes
 * the level.
 */
#include "Classes/mehndi/Lag_mahndi.h"

#include "Classes/mehndi/CheckpointTables.h"
#include "Classes/mehndi/Hand_mahndi.h"

using namespace engine;

namespace {

constexpr Vec2 kShadowPosition{409.96f, 673.73f};

// The cone and the fan each complete at a count of 110. The cone then lifts the count to 300,
// which fails the upper bound in `hasEnoughCheckpoints`, until the fan's first pickup sets it back
// to 0.
constexpr Limb kFeet{
    .skinPicture = "Mehndi_lag.png",
    .skinPosition = {367.03f, 1012.26f},
    .bookPicture = "Mehndi_book1.png",
    .switchPicture = "Main_thumb_Hand.png",
    .thumbPictures = "thumb_Leg_{}.png",
    .greenPictures = "Green_Leg_{}.png",
    .redPictures = "Red_Leg_{}.png",
    .greenPosition = {412.95f, 610.84f},
    .redPosition = {412.95f, 610.84f},
    .drops = {{{338.07f, 368.24f},
               {367.03f, 520.99f},
               {325.1f, 631.8f},
               {357.04f, 770.58f},
               {280.17f, 822.49f},
               {570.69f, 858.43f},
               {482.84f, 711.67f},
               {500.81f, 590.87f},
               {452.89f, 461.08f},
               {501.81f, 401.18f}}},
    .checkpoints = kLegCheckpoints,
    .checkpointsNeeded = 110,
    .countAfterCone = 300,
    .burstPosition = {440.91f, 493.03f},
    .savedGreen = Lag_Select_Mehandi_green,
    .savedRed = Lag_Select_Mehandi_Red,
    .showerRevealsAll = true,
    .choiceTapsTwice = true,
    .logsResults = false,
    .touchEndFormat = "Vec2({:.2f},{:.2f})",
};

}  // namespace

Lag_mahndi::Lag_mahndi() : SceneOf(kFeet) {}

void Lag_mahndi::addBody() {
    legShadow = addSprite(this, "Mehndi_lag_Shadow.png", kShadowPosition);
    leg = addSkin();
}

void Lag_mahndi::replace() {
    goTo<Hand_mahndi>();
}
