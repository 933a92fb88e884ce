/*
 * Lets the player dress the bride from a wardrobe of nine categories and drag her latkan about.
 * This level supplies the tables to the Wardrobe base, notes which kind of dress was chosen and
 * adds the drag. A touch that begins on an idle latkan takes hold of it, moves carry it, and the
 * end or cancelling of that touch drops it, pulls it back into the window and stores its place in
 * latkanpos. The hint hand's tag decides whether the hint may still run.
 */
#include "Classes/dressup/Dressup.h"

using namespace engine;

namespace {

using enum Wardrobe::Kind;

constexpr Range kLehengas{"dressup_dress1_Thumb{}.png", kDressPlan};
constexpr Range kSaris{"dressup_dress2_Thumb{}.png", kDressPlan};
constexpr Range kLatkans{
    "dressup_latkan_Thumb{}.png", {{{kNoItem, 1, 2, 3}, {4, 5, 6, 7}, {8, 9, 10}}}, "none.png"};
constexpr Spacing kDressSpacing{{150}, {350}};

constexpr Shelf hairPages{Hair, kHairstyles, Wardrobe::kHairSpacing};
constexpr Shelf bindiPages{Bindi, kBindis, {{130}, {280}}};
constexpr Shelf tikkaPages{Tikka, kTikkas, Wardrobe::kTikkaSpacing};
constexpr Shelf earringPages{Earring, kEarrings, Wardrobe::kEarringSpacing};
constexpr Shelf noseRingPages{NoseRing, kNoseRings, Wardrobe::kNoseRingSpacing};
constexpr Shelf necklacePages{Necklace, kNecklaces, Wardrobe::kNecklaceSpacing};
constexpr Shelf dress1Pages{Dress, kLehengas, kDressSpacing};
constexpr Shelf dress2Pages{SecondDress, kSaris, kDressSpacing};
constexpr Shelf latkanPages{Latkan, kLatkans, {.first = {130}, .last = {180}, .noneY = 460}};

// clang-format off
constexpr Wardrobe::Category kCategories[] = {
    {"dress_Panel_thumb_Hair.png",     &Hair_No,     &BrideFigure::hairSprite,     hairPages},
    {"dress_Panel_thumb_Bindi.png",    &Bindi_No,    &BrideFigure::bindiSprite,    bindiPages},
    {"dress_Panel_thumb_Tikka.png",    &Tikka_No,    &BrideFigure::tikkaSprite,    tikkaPages},
    {"dress_Panel_thumb_Earring.png",  &Earing_No,   &BrideFigure::earringSprite,  earringPages},
    {"dress_Panel_thumb_Nosering.png", &NoseRing_No, &BrideFigure::noseRingSprite, noseRingPages},
    {"dress_Panel_thumb_Necklace.png", &Necklase_No, &BrideFigure::necklaceSprite, necklacePages},
    {"dress_Panel_thumb_Dress1.png",   &Dress_No,    &BrideFigure::dressSprite,    dress1Pages},
    {"dress_Panel_thumb_Dress2.png",   &Dress_No,    &BrideFigure::dressSprite,    dress2Pages},
    {"dress_Panel_thumb_Latkan.png",   &Latanan_No,  &BrideFigure::latkanSprite,   latkanPages},
};

constexpr Wardrobe::TabColumn kTabs{.firstGroupSize = 5, .firstGroupY = 760, .secondGroupY = 730,
                                    .prevArrowY = 870, .nextArrowY = 170, .zOrder = 0};
// clang-format on

enum DressType { Lehenga = 1, Sari = 2 };
constexpr int kEntranceDress = 10;
constexpr float kLatkanSwell = 1.2f;

/// The box at scale 1 of one that is scaled by `scale` about `anchor`, as a latkan swells when it is taken.
Rect atRest(Rect box, Vec2 anchor, Vec2 scale) {
    // With the anchor at x 100 and scale 1.2, a box from 76 to 124 goes back to 80 to 120. The
    // scale must not be zero.
    const Vec2 corner{anchor.x + (box.x - anchor.x) / scale.x, anchor.y + (box.y - anchor.y) / scale.y};
    return {corner.x, corner.y, box.width / scale.x, box.height / scale.y};
}

/// How far an extent from `low` to `high` must move to lie within 0 to `span`.
float intoSpan(float low, float high, float span) {
    // For a span of 768, an extent from -30 to 20 moves by 30, and one from 740 to 790 by -22. The
    // low edge is tested first, so it wins for an extent wider than the span.
    if (low < 0) return -low;
    return high > span ? span - high : 0;
}

// startHint runs only for Armed; dismissHint moves a running hint to Dismissed, from which nothing
// here arms it again.
enum HintState { NeverArmed = 0, Armed = 1, Dismissed = 5 };
constexpr int kHintZ = 7;
constexpr Vec2 kHintStart{370, 470};
constexpr Vec2 kHintRight{450, 470};
constexpr Vec2 kHintLeft{325, 470};
constexpr float kHintSwingTime = 0.5f;

}  // namespace

void Dressup::buildSet() {
    addRoom("dressup_BG.png");
    addWardrobe(kCategories, kTabs);
    // Set before the bride is added, so that she is created with this dress in the look state.
    Dress_No = kEntranceDress;
    addBride(BrideFigure::Occasion::Dressing);
    latkanSprite = modelLayer->latkanSprite;
    addHintHand();
}

// A player who arrives wearing a latkan has seen the hint before.
void Dressup::addHintHand() {
    hintHand = addSprite(this, "hand.png", kHintStart, kHintZ);
    hintHand->setVisible(false);
    hintHand->setTag(Latanan_No == kNoItem ? Armed : NeverArmed);
}

bool Dressup::onTouchBegan(Touch* touch, Event*) {
    // Converted to modelLayer's coordinates, since the latkan's position is set in them.
    const Vec2 point = modelLayer->fromWindow(touch->location);
    if (Latanan_No != kNoItem && !isHolding() && isHitWhileIdle(latkanSprite, point)) pickUpLatkan(*touch);
    return true;
}

void Dressup::onTouchMoved(Touch* touch, Event*) {
    if (draggingLatkan && holds(*touch)) latkanSprite->setPosition(modelLayer->fromWindow(touch->location));
}

void Dressup::onTouchEnded(Touch* touch, Event*) {
    logPoint(modelLayer->bindiSprite->position());
    if (holds(*touch)) dropLatkan();
    tapWardrobe(*touch);
}

void Dressup::onTouchCancelled(Touch* touch, Event*) {
    if (holds(*touch)) dropLatkan();
}

void Dressup::applySelectedItem() {
    // Both dress categories share Dress_No, so this is what tells a lehenga 3 from a sari 3.
    if (selectedKind() == Dress) Dress_Type = Lehenga;
    if (selectedKind() == SecondDress) Dress_Type = Sari;
    if (selectedKind() == Latkan) startHint();
    Wardrobe::applySelectedItem();
}

void Dressup::pickUpLatkan(const Touch& touch) {
    playTap();
    takeHold(touch);
    draggingLatkan = true;
    latkanSprite->runAction(pulse(kLatkanSwell));
    dismissHint();
}

void Dressup::dropLatkan() {
    letGo();
    if (!std::exchange(draggingLatkan, false)) return;
    // Done before the place is stored, so latkanpos is the corrected one.
    keepLatkanInWindow();
    latkanpos = latkanSprite->position();
}

// Wherever the finger went, the latkan comes to rest wholly in view, where a finger can take it again.
void Dressup::keepLatkanInWindow() {
    const Vec2 hook = modelLayer->toWindow().apply(latkanSprite->position());
    // The pulse may still be swelling the latkan, and its swollen box would push it further in
    // than it needs.
    const Rect box =
        atRest(latkanSprite->windowBox(), hook, {latkanSprite->scaleX(), latkanSprite->scaleY()});
    const Size window = windowSize();
    const Vec2 shift{intoSpan(box.x, box.right(), window.width), intoSpan(box.y, box.top(), window.height)};
    latkanSprite->setPosition(modelLayer->fromWindow(hook + shift));
}

void Dressup::startHint() {
    // A second start would stack another endless swing on the first.
    if (hintHand->tag() != Armed || !hintHand->isIdle()) return;
    hintHand->runAction(
        repeatForever(show(), moveTo(kHintSwingTime, kHintRight), moveTo(kHintSwingTime, kHintLeft)));
}

void Dressup::dismissHint() {
    // An idle hand means no hint is running. The tag stays as it was, so an armed hint can still
    // come later.
    if (hintHand->isIdle()) return;
    hintHand->stopAllActions();
    hintHand->setVisible(false);
    hintHand->setTag(Dismissed);
}
