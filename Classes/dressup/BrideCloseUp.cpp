/*
 * Draws the bride's face from one table, in which a row ties a category to its sprite member, its
 * picture family and the look state's number for it. Plain items are swapped by wear, which writes
 * the number and shows the matching picture. For painted colours Photo_Inti lays a fresh cover
 * over the newly worn colour, and brushAlong erases that cover along the stroke.
 */
#include "Classes/dressup/BrideCloseUp.h"

#include <algorithm>

#include "Classes/common/LookState.h"
#include "Classes/common/Stage.h"
#include "Classes/dressup/MakeupCategory.h"

using namespace engine;

namespace {

using enum MakeupCategory::Number;

/// A picture, or a family of them with the look state's number of the one that is worn.
struct Pictures {
    std::string_view pattern;
    int* number = nullptr;
    int standIn = 1;  ///< Held, hidden, while nothing is worn.

    [[nodiscard]] bool isWorn() const { return !number || *number > 0; }
    [[nodiscard]] std::string current() const {
        return numbered(pattern, number && isWorn() ? *number : standIn);
    }
};

constexpr Pictures kBodyPicture{"Mackup_Body.png"};
constexpr Pictures kEyeShadows{"Mackup_Use_eyeshadow{}.png", &EyeShadow_No};
constexpr Pictures kBlushers{"Mackup_Use_blush{}.png", &Blush_No, 10};
constexpr Pictures kLipColours{"Mackup_Use_Lips{}.png", &Lipstik_No};

constexpr Vec2 kBody{354.05f, 36.28f};
constexpr Vec2 kEyelids{387.51f, 541.49f};
constexpr Vec2 kCheeks{384.59f, 449.11f};
constexpr Vec2 kMouth{384.5f, 371.23f};

constexpr int kTextureZ = 1;
constexpr int kLipsCopyZ = 2;
constexpr int kPowderCopyZ = 4;

}  // namespace

struct BrideCloseUp::Feature {
    int category;
    Part part;  ///< Null when nothing needs it again.
    Pictures pictures;
    Vec2 position;
    int zOrder = 0;
};

// The constructor adds the sprites in this order. The rows of copies carry None, so that a search
// for a category finds the worn sprite and not its copy, even for the lips, whose copy comes
// first.
const BrideCloseUp::Feature BrideCloseUp::kFeatures[] = {
    {None, &BrideCloseUp::eyeBack, {"Mackup_Eyeback.png"}, {389.02f, 546.36f}},
    {EyeBall, &BrideCloseUp::eyeBall, {"Mackup_Use_eyeball{}.png", &EyeBall_No}, {386, 545.5f}},
    {None, nullptr, {"Mackup_Shadow.png"}, kBody},
    {None, &BrideCloseUp::body, kBodyPicture, kBody},
    {EyeShadow, &BrideCloseUp::eyeShadow, kEyeShadows, kEyelids},
    {EyeLiner, &BrideCloseUp::eyeLiner, {"Mackup_Use_eyeliner{}.png", &EyeLiner_No}, {385.5f, 542.95f}, 5},
    {EyeLash, &BrideCloseUp::eyeLash, {"Mackup_Use_eyelash{}.png", &EyeLash_No}, {387, 557.43f}, 5},
    {EyeBrow, &BrideCloseUp::eyeBrow, {"Mackup_Use_eyebrow{}.png", &EyeBrow_No}, {384.59f, 608.82f}, 4},
    {Bindi, &BrideCloseUp::bindi, {"Mackup_Use_Bindi{}.png", &Bindi_No}, {385.03f, 629.79f}, 5},
    {Blusher, &BrideCloseUp::blush, kBlushers, kCheeks},
    {None, &BrideCloseUp::lipsCopy, kLipColours, kMouth},
    {None, &BrideCloseUp::bodyCopy, kBodyPicture, kBody},
    {None, &BrideCloseUp::eyeShadowCopy, kEyeShadows, kEyelids},
    {None, &BrideCloseUp::blushCopy, kBlushers, kCheeks},
    {Lipstick, &BrideCloseUp::lips, kLipColours, kMouth},
    {Necklace, &BrideCloseUp::necklace, {"Mackup_Use_necklase{}.png", &Necklase_No}, {386.5f, 300.85f}, 3},
    {NoseRing, &BrideCloseUp::noseRing, {"Mackup_Use_nosering{}.png", &NoseRing_No}, {475.35f, 463.58f}, 8},
    {Hair, &BrideCloseUp::hair, {"Mackup_Use_Hair{}.png", &Hair_No}, {327.59f, 329.3f}, 8},
    {Earring, &BrideCloseUp::earring, {"Mackup_Use_earring{}.png", &Earing_No}, {384.5f, 363.74f}, 8},
    {Tikka, &BrideCloseUp::tikka, {"Mackup_Use_tikka{}.png", &Tikka_No}, {385.57f, 761.68f}, 8},
};

BrideCloseUp::BrideCloseUp() {
    for (const Feature& feature : kFeatures) {
        Sprite* sprite = addSprite(this, feature.pictures.current(), feature.position, feature.zOrder);
        sprite->setVisible(feature.pictures.isWorn());
        if (feature.part) this->*feature.part = sprite;
    }
    // Hung from its top edge, so necklaces of different lengths all start at the same height.
    necklace->setAnchor(kAnchorTopCentre);
    // The powders are worn alone until a brush needs their copies: seen through each other they would deepen.
    for (Sprite* copy : {bodyCopy, eyeShadowCopy, blushCopy}) copy->setVisible(false);
    // lipsCopy shows the lip colour at first; this one stays hidden until wear makes it visible.
    lips->setVisible(false);
    eraseTexture = addPaintTexture(this, kTextureZ);
}

const BrideCloseUp::Feature& BrideCloseUp::featureOf(int category) {
    // The result is used without a check for the end, so the category must have a row. None would
    // match the first row, which has no number to write.
    return *std::ranges::find(kFeatures, category, &Feature::category);
}

Sprite* BrideCloseUp::worn(int category) const {
    return this->*featureOf(category).part;
}

Sprite* BrideCloseUp::copyOf(int category) const {
    if (category == Lipstick) return lipsCopy;
    // Whatever is neither lipstick nor blusher gets the eyeshadow's copy, so callers pass only the
    // three painted categories.
    return category == Blusher ? blushCopy : eyeShadowCopy;
}

void BrideCloseUp::wear(int category, int item) {
    const Pictures& pictures = featureOf(category).pictures;
    *pictures.number = item;
    // Read after the number is stored, since current() builds the file name from it.
    worn(category)->setPicture(pictures.current());
    worn(category)->setVisible(true);
}

void BrideCloseUp::wipeOff(int category) {
    *featureOf(category).pictures.number = 0;
    worn(category)->setVisible(false);
    copyOf(category)->setVisible(false);
}

void BrideCloseUp::Photo_Inti(int category, int colour) {
    // Taken before wear() changes the number, so the copy has the old lip colour, whole even if it
    // was only partly brushed on.
    lipsCopy->setPicture(kLipColours.current());
    eraseTexture->clear();
    // The bare face covers any old powder, so a powder is brushed on from nothing again, while new
    // lipstick is brushed over the old colour captured next.
    captureHidden(eraseTexture, bodyCopy);
    if (category == Lipstick) captureHidden(eraseTexture, lipsCopy);
    wear(category, colour);

    // Left in view above the cover, this copy would show a whole colour whatever the brush had
    // uncovered.
    copyOf(category)->setVisible(false);
    copyOf(category)->setZOrder(kTextureZ);
    if (category != Lipstick) {
        copyOf(category)->setPicture(worn(category)->contentName());
        raiseCopy(Lipstick, kLipsCopyZ);
    }
    if (category != Blusher) raiseCopy(Blusher, kPowderCopyZ);
    if (category != EyeShadow) raiseCopy(EyeShadow, kPowderCopyZ);
}

// A powder's copy stands in for it above the texture, where a stroke of another colour might uncover both.
void BrideCloseUp::raiseCopy(int category, int zOrder) {
    if (!featureOf(category).pictures.isWorn()) return;
    copyOf(category)->setVisible(true);
    copyOf(category)->setZOrder(zOrder);
    if (category != Lipstick) worn(category)->setVisible(false);
}

void BrideCloseUp::brushAlong(const Stroke& stroke, Vec2 offset) {
    stampAlong(eraseTexture, eraser.get(), stroke, offset);
}
