/*
 * Builds the scene and the props that the wedding level then moves, raises or switches on. Drawing
 * order comes from the z values and, where these are equal, from the order of adding, so the build
 * steps run from back to front. Gifts, target garland, large shoe and rite buttons are all created
 * up front in a waiting state, and play only changes that state.
 */
#include "Classes/ceremony/WeddingSet.h"

#include "Classes/common/Mandap.h"
#include "Classes/shell/mHelper.h"

using namespace engine;

namespace {

// The level itself adds one more layer, z 1, for gifts the bride wears, so keep a free value
// between kBackZ and kFrontZ.
enum ZOrder { kTargetZ = -2, kBehindWallZ = -1, kBackZ = 0, kFrontZ = 2, kHintZ = 10, kPanelZ = 100 };

/// The wedding sees the mandap from closer up than its decorator did.
constexpr float kMandapScale = 1.25f;
constexpr float kWallScale = 1.4f;
constexpr float kTallWallScale = 1.5f;
constexpr float kBrideScale = 0.7f;
constexpr Vec2 kMandapCentre{383.5f, 602.69f};

// hideShoe takes the number of spots from this array, so spots can be added or removed here alone,
// as long as one is left.
constexpr Vec2 shoeSpots[] = {{167.86f, 955.27f}, {738.92f, 966.25f}, {636.09f, 236.45f}, {203.8f, 160.58f}};

struct Guest {
    const char* skeleton;
    Vec2 feet;
    float skeletonScale = 1;
    bool mirrored = false;
};

constexpr Guest kMother{"Wedding_Mom", {609.63f, 302.84f}};
constexpr Guest kMan{"man guest 8", {169.35f, 292.86f}, 1, true};
constexpr Guest kChild{"5_GUEST PSD chnage", {597.15f, 265.91f}, 0.5f};
constexpr Guest kWoman{"guest_6", {70.02f, 217.98f}, 0.5f};

constexpr int kGuestTrack = 1;
constexpr const char* kThrowing = "Flower";
// The mother and the man are each added twice at the same feet: with kThrowing at the back, and
// with this animation in front, so that their petals also fall before the couple.
constexpr const char* kPetalsAlone = "Flower_Without_character";

SkeletonNode* addGuest(Node* stage, const Guest& guest, const char* animation, int zOrder) {
    SkeletonNode* figure = addCharacter(stage, guest.skeleton, guest.feet, zOrder, guest.skeletonScale);
    // Sets the horizontal scale to exactly -1. The man, the only mirrored guest, has a skeleton
    // scale of 1.
    if (guest.mirrored) figure->setScaleX(-1);
    figure->setAnimation(kGuestTrack, animation, /*loop=*/true);
    return figure;
}

Sprite* addRiteButton(Node* stage, const char* picture, float y) {
    Sprite* button = addSprite(stage, picture, {690, y}, kFrontZ);
    // Buttons start switched off: finding the shoe offers the first, and each finished rite but
    // the last offers the next.
    setActive(button, false);
    return button;
}

}  // namespace

void WeddingSet::buildSet() {
    addSettingPanel(kPanelZ);
    playMusic("wedding.m4a");
    addBackOfSet();
    addBride();
    addGroom();
    // The front pieces share kFrontZ with the couple and are added later, so they are drawn over
    // it.
    addFrontOfSet();
    // Also at kFrontZ, so the shoe has to come after the front pieces or they could cover it.
    hideShoe();
    addControls();
    // Comes last because it changes the wall and the setting panel, which must exist by then.
    if (isIphone5) fitTallScreen();
}

void WeddingSet::addBackOfSet() {
    wall = mandap::add(this, mandap::kWall, {384, 730}, kWallScale);
    addParticles(this, "reception_flower.plist", {windowCentre().x, isIphone5 ? 950.0f : 1200.0f}, kBackZ);
    carpet = mandap::add(this, mandap::kCarpet, {382.5f, 60.91f}, kMandapScale);
    momBack = addGuest(this, kMother, kThrowing, kBackZ);
    guestManBack = addGuest(this, kMan, kThrowing, kBackZ);
    pillarBack = mandap::add(this, mandap::kPillarBack, {383.5f, 512.83f}, kMandapScale);
    curtain = mandap::add(this, mandap::kCurtain, {390.49f, 600.69f}, kMandapScale);
    curtainBack = mandap::add(this, mandap::kCurtainBack, {403.97f, 1012}, kMandapScale);
    clapHandGuest = addGuest(this, kChild, "Clap_hand", kBackZ);
}

void WeddingSet::addBride() {
    brideLayer = addChild(BrideFigure::create(BrideFigure::Occasion::Wedding), kBackZ);
    brideLayer->setScale(kBrideScale);
    brideLayer->setPosition({-80, -30});
    // The three gifts already sit at their places on the bride but wait at z -1, below her layer.
    // Set_sindur only has to raise the one whose rite is under way.
    sindurProp = addSprite(this, "Sindur.png", {288.16f, 748.11f}, kBehindWallZ);
    wornMala = addSprite(this, "Mala.png", {291.65f, 563.42f}, kBehindWallZ);
    mangalsutraProp = addSprite(this, "mangalsutra.png", {293.15f, 621.32f}, kBehindWallZ);
}

void WeddingSet::addGroom() {
    couple = addCharacter(this, "Shadi", {422.94f, 206}, kFrontZ);
    letCoupleIdle();
    mHelper::printAllAnimation(couple);
    couple->setAttachment(kGroomsGarland, "");
    // Serves as a mark: the level reads its position to tell whether the dragged garland is close
    // enough to the groom.
    targetMala = addSprite(this, "Mala.png", {464.87f, 593.87f}, kTargetZ);
    // Waits beyond the left edge at the same height as its resting place, so offerGarland slides
    // it in level, from x -300 to 261.2.
    dragMala = addSprite(this, "Mala.png", {-300, 452.1f}, kFrontZ);
}

void WeddingSet::letCoupleIdle() {
    couple->setAnimation(kTrack, coupleAnimations[kIdleBlinking], /*loop=*/true);
}

void WeddingSet::addFrontOfSet() {
    momFront = addGuest(this, kMother, kPetalsAlone, kFrontZ);
    guestManFront = addGuest(this, kMan, kPetalsAlone, kFrontZ);
    clapGuest = addGuest(this, kWoman, "Clap", kFrontZ);
    // Slows this guest's clapping to half speed, on the track that addGuest plays it on.
    clapGuest->setTimeScale(kGuestTrack, 0.5f);
    kund = mandap::add(this, mandap::kKund, {413.95f, 244.94f}, kMandapScale, kFrontZ);
    // Added after the kund at the same z, so the flames are drawn over it.
    fire = mandap::addFire(this, {377.01f, 346.27f}, kMandapScale, kFrontZ);
    pillar = mandap::add(this, mandap::kPillar, {387, 512.33f}, kMandapScale, kFrontZ);
    decoration = mandap::add(this, mandap::kDecoration, kMandapCentre, kMandapScale, kFrontZ);
}

void WeddingSet::hideShoe() {
    const int spot = director().random().below(std::ssize(shoeSpots));
    hiddenShoe = addSprite(this, "Shoe-hide.png", shoeSpots[spot], kFrontZ);
    bigShoe = addSprite(this, "Shoe-big.png", kMandapCentre, kFrontZ);
    // Scaled to nothing until findShoe runs the action that grows it to full size.
    bigShoe->setScale(0);
}

void WeddingSet::addControls() {
    malaButton = addRiteButton(this, "Mala_btn.png", 667.74f);
    sindurButton = addRiteButton(this, "Sindur_btn.png", 569.9f);
    mangalsutraButton = addRiteButton(this, "mangalsutra_btn.png", 471);
    // Starts far off the screen, and Set_hand brings it in.
    hintHand = addSprite(this, "hand.png", {514018, 147}, kHintZ);
}

void WeddingSet::fitTallScreen() {
    setAnchor(kAnchorTopCentre);
    // Squeezes the whole layer vertically, with all that was placed on it, so the positions above
    // need no tall variants of their own. The wall is then enlarged from 1.4 to 1.5, and the
    // panel's buttons are moved separately.
    setScaleY(kTallLayerSqueeze);
    setPosition({0, -90});
    wall->setScale(kTallWallScale);
    settingPanel->moveButtonsTo({-330, 568});
}
