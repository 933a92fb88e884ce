/*
 * Runs a stage where a released touch is tested against four dancers in the order dancers() gives,
 * and the first one hit either moves to its stage spot or starts a dance. A dancer's opacity
 * records whether it is on stage, and its danced flag feeds the count that ends the level. The
 * grandmother and the blinking light run by themselves once built.
 */
#include "Classes/ceremony/Sangeet.h"

#include <algorithm>
#include <span>

#include "Classes/shell/TextureChangeAction.h"

using namespace engine;

// Fixed data for one dancer. Dancer keeps a pointer to its role, and dances is only a view, so the
// role and its list must outlive the level, as the constants below do.
struct DancerRole {
    const char* skeleton;
    float skeletonScale;
    Vec2 rowSpot;
    int rowZ;
    Vec2 stageSpot;
    int stageZ;
    std::span<const char* const> dances;
};

namespace {

/// In playing order.
constexpr struct {
    std::array<const char*, 5> male{"Dance_1", "Dance_2", "Dance_3", "Dance_4", "Dance_5"};
    std::array<const char*, 5> girl{"Dance", "Dance_2", "Dance_3", "Dance_4", "Dance_5"};
    std::array<const char*, 4> mom{"Dance_1", "Dance_2", "Dance_3", "Dance_4"};
} danceLists;

constexpr float kRowY = 547.94f;
// clang-format off
//                         skeleton        scale  in the row        z  on the stage        z  dances
constexpr DancerRole kMom {"Mom",          0.62f, {404.97f, kRowY}, 0, {630, 316},         6, danceLists.mom};
constexpr DancerRole kMen {"Sangeet_Men",  0.72f, {504.97f, kRowY}, 5, {306.13f, 325.81f}, 6, danceLists.male};
constexpr DancerRole kBoy {"SangeetBoy",   0.56f, {604.97f, kRowY}, 5, {155.93f, 94.19f},  7, danceLists.male};
constexpr DancerRole kGirl{"Sangeet_Girl", 0.56f, {704.97f, kRowY}, 5, {476.85f, 94.19f},  7, danceLists.girl};
// clang-format on
constexpr float kStageScale = 1.1f;

constexpr Vec2 kGrannyPosition{82, 454.59f};
constexpr float kGrannyScale = 0.5f;
constexpr int kGrannyZ = 5;
constexpr AnimationPair kDrumming{"Random", "Random2"};

constexpr const char* kLightOn = "Sangeet_Light-on.png";
constexpr const char* kLightOff = "Sangeet_Light-off.png";
constexpr Vec2 kLightPosition{288.66f, 810.51f};
constexpr float kLightPause = 0.25f;

constexpr int kIdleTrack = 0;
constexpr int kDanceTrack = 1;
constexpr int kPanelZ = 100;

}  // namespace

void Sangeet::buildSet() {
    playMusic("Sangeet.mp3");
    addSettingPanel(kPanelZ);
    // The dancers' spots and the grandmother's seat are drawn on it, so a tall screen shows a taller stage.
    background = addSprite(this, isIphone5 ? "Sangeet_BG_Tall.png" : "Sangeet_BG.png", windowCentre());
    addStageLight();
    addGranny();
    mom = addDancer(kMom);
    men = addDancer(kMen);
    boy = addDancer(kBoy);
    girl = addDancer(kGirl);
    squeezeOnTallScreen(background);
}

void Sangeet::addStageLight() {
    stageLight = addSprite(this, kLightOn, nearTop(kLightPosition));
    // The sprite starts lit and the first change lights it again, so it stays on for 0.5 s at
    // first, goes off, and from then on changes every 0.25 s.
    stageLight->runAction(repeatForever(delay(kLightPause), TextureChangeAction::create(kLightOn),
                                        delay(kLightPause), TextureChangeAction::create(kLightOff)));
}

void Sangeet::addGranny() {
    granny = addCharacter(this, "Sangeet_Granny", kGrannyPosition, kGrannyZ, kGrannyScale);
    queueAtRandom(granny, kIdleTrack, kDrumming);
}

Sangeet::Dancer Sangeet::addDancer(const DancerRole& role) {
    SkeletonNode* skeleton = addCharacter(this, role.skeleton, role.rowSpot, role.rowZ, role.skeletonScale);
    queueAtRandom(skeleton, kIdleTrack);
    return {.role = &role, .skeleton = skeleton};
}

void Sangeet::onTouchEnded(Touch*, Event*) {
    logPoint(touchPoint);
    for (Dancer* dancer : dancers()) {
        if (currentPress().isOn(dancer->skeleton)) return tapDancer(*dancer);
    }
}

void Sangeet::tapDancer(Dancer& dancer) {
    playTap();
    // The tap that calls a dancer up ends here, so it neither starts a dance nor counts towards
    // completion.
    if (!dancer.isOnStage()) return dancer.takeTheStage();
    dancer.startNextDance();
    level_complite();
}

void Sangeet::level_complite() {
    const auto count = std::ranges::count_if(dancers(), &Dancer::danced);
    logInfo("teeemp {}", count);
    if (count == std::ssize(dancers())) completeLevel();
}

void Sangeet::Dancer::takeTheStage() const {
    // isOnStage() tests this opacity, so with another value the next tap would call the dancer up
    // again and no dance would start.
    skeleton->setOpacity(kMarked);
    skeleton->setPosition(role->stageSpot);
    skeleton->setZOrder(role->stageZ);
    skeleton->setScale(kStageScale);
}

void Sangeet::Dancer::startNextDance() {
    // Idling is queued on kIdleTrack and dances use kDanceTrack, so without this both would play
    // at once.
    skeleton->clearTracks();
    skeleton->setAnimation(kDanceTrack, role->dances[danceIndex], /*loop=*/true);
    // Wraps after the last dance: kMom has four, so index 3 gives (3 + 1) % 4 = 0.
    danceIndex = (danceIndex + 1) % role->dances.size();
    danced = true;
}
