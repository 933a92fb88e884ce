/*
 * Builds the bride from a table of pieces, one row per sprite, and keeps the sprites in step with
 * the look state. The constructor picks the table, adds a sprite for each row and stores it in the
 * member the row names, then hides what is not worn and applies the adjustments of the occasion.
 * Rows hold the addresses of the look-state numbers, so wearLook() reads their present values and
 * can be called again after a change. It sets pictures and visibility alone, so the positions and
 * z-orders from the constructor last.
 */
#include "Classes/common/BrideFigure.h"

#include <fmt/core.h>

#include <algorithm>

#include "Classes/common/LookState.h"
#include "Classes/common/Stage.h"

using namespace engine;

// A row names a member, not a sprite, so that one constant table serves every figure.
struct BrideFigure::Piece {
    Part part;
    std::string_view pictures;  ///< Its first field is the number, its second the type of dress.
    const int* number;          ///< Null for a fixed picture.
    Vec2 position;
    int zOrder = 0;

    /// No family has a picture 0: nothing chosen is picture 1, hidden.
    [[nodiscard]] bool isWorn() const { return !number || *number > 0; }
    // Dress_Type is passed for every piece, as fmt ignores arguments that a pattern does not use.
    // With Dress_No 3 and Dress_Type 2 the wedding dress is "dressup_Type2_Dress3.png"; a pattern
    // with a plain {} takes the number alone.
    [[nodiscard]] std::string picture() const {
        return fmt::format(fmt::runtime(pictures), number ? std::max(*number, 1) : 1, Dress_Type);
    }
};

namespace {

using Bride = BrideFigure;

constexpr Vec2 kFace{361.54f, 840.46f};
constexpr Vec2 kLashes{362.04f, 842.46f};
constexpr Vec2 kBrows{361.54f, 853.44f};
constexpr Vec2 kLips{362.04f, 804.52f};
constexpr Vec2 kHair{348.56f, 796.03f};
constexpr Vec2 kEars{362.04f, 805.02f};

constexpr Bride::Piece kWeddingLook[] = {
    {&Bride::dressSprite, "dressup_Type{1}_Dress{0}.png", &Dress_No, {360.04f, 487.54f}},
    {&Bride::eyeBackSprite, "dressupEye_back.png", nullptr, kFace},
    {&Bride::eyeBallSprite, "dressup_eyeBall{}.png", &EyeBall_No, kFace},
    {&Bride::faceSprite, "dressup_face.png", nullptr, kFace},
    {&Bride::eyeLinerSprite, "dressup_eyeliner{}.png", &EyeLiner_No, kFace},
    {&Bride::eyeShadowSprite, "dressup_eyeshadow{}.png", &EyeShadow_No, {362.04f, 840.96f}},
    {&Bride::eyeLashSprite, "dressup_eyelasshes{}.png", &EyeLash_No, kLashes},
    {&Bride::eyeBrowSprite, "dressup_eyebrow{}.png", &EyeBrow_No, kBrows},
    {&Bride::bindiSprite, "dressup_Bindi{}.png", &Bindi_No, {360.54f, 858.93f}},
    {&Bride::blushSprite, "dressup_Blusher{}.png", &Blush_No, {364.03f, 816}},
    {&Bride::lipsSprite, "dressup_lips{}.png", &Lipstik_No, kLips},
    {&Bride::necklaceSprite, "dressup_necklace{}.png", &Necklase_No, {360.04f, 704.18f}, 2},
    {&Bride::noseRingSprite, "dressup_nosering{}.png", &NoseRing_No, {381, 823.99f}, 3},
    {&Bride::hairSprite, "dressup_hair{}.png", &Hair_No, kHair, 4},
    {&Bride::earringSprite, "dressup_earring{}.png", &Earing_No, kEars, 5},
    {&Bride::tikkaSprite, "dressup_tika{}.png", &Tikka_No, {360.04f, 890.38f}, 6},
    {&Bride::latkanSprite, "dressup_latkan{}.png", &Latanan_No, kLatkanHome, 6},
};

// The rows without a number keep the face the same whatever was chosen for the wedding. There is
// no latkan row, so latkanSprite stays null.
constexpr Bride::Piece kReceptionLook[] = {
    {&Bride::dressSprite, "Reception_dressup_use_dress{}.png", &Rec_Dress_No, {353.55f, 442.12f}},
    {&Bride::eyeBackSprite, "dressupEye_back.png", nullptr, kFace},
    {&Bride::eyeBallSprite, "dressup_eyeBall11.png", nullptr, kFace},
    {&Bride::faceSprite, "dressup_face.png", nullptr, kFace},
    {&Bride::eyeLinerSprite, "dressup_eyeliner1.png", nullptr, kFace},
    {&Bride::eyeShadowSprite, "dressup_eyeshadow2.png", nullptr, {360.04f, 840.96f}},
    {&Bride::eyeLashSprite, "dressup_eyelasshes1.png", nullptr, kLashes},
    {&Bride::eyeBrowSprite, "dressup_eyebrow1.png", nullptr, kBrows},
    {&Bride::bindiSprite, "Reception_dressup_use_bindi{}.png", &Rec_Bindi_No, {363.03f, 852.94f}},
    {&Bride::blushSprite, "dressup_Blusher1.png", nullptr, {362.03f, 808.51f}},
    {&Bride::lipsSprite, "dressup_lips11.png", nullptr, kLips},
    {&Bride::necklaceSprite, "Reception_dressup_use_necklace{}.png", &Rec_Necklase_No, {362.54f, 737.63f}, 2},
    {&Bride::noseRingSprite, "Reception_dressup_use_nosering{}.png", &Rec_NoseRing_No, {368.53f, 815}, 3},
    {&Bride::hairSprite, "dressup_hair{}.png", &Rec_Hair_No, kHair, 4},
    {&Bride::earringSprite, "Reception_dressup_use_earring{}.png", &Rec_Earing_No, kEars, 5},
    {&Bride::tikkaSprite, "Reception_dressup_use_tikka{}.png", &Rec_Tikka_No, {364.03f, 893.37f}, 6},
};

// These replace the table's positions under the mandap: the eyeshadow rises by about 4.5 units,
// the bindi by about 3.
constexpr Vec2 kWeddingEyeShadow{362.54f, 845.45f};
constexpr Vec2 kWeddingBindi{361.54f, 862};
constexpr int kWeddingHairZ = 3;

}  // namespace

BrideFigure::BrideFigure(Occasion occasion) : pieces(kWeddingLook) {
    if (occasion == Occasion::Reception) pieces = kReceptionLook;
    for (const Piece& piece : pieces) {
        this->*piece.part = addSprite(this, piece.picture(), piece.position, piece.zOrder);
    }
    // The sprites have their pictures already; this call is needed to hide those whose number is
    // 0.
    wearLook();
    if (latkanSprite) hangLatkan();
    if (occasion == Occasion::Wedding) adjustForWedding();
}

void BrideFigure::wearLook() {
    for (const Piece& piece : pieces) {
        (this->*piece.part)->setPicture(piece.picture());
        (this->*piece.part)->setVisible(piece.isWorn());
    }
}

void BrideFigure::hangLatkan() {
    // Without a latkan the place the player gave the last one is dropped, so the next starts at
    // the hip.
    if (Latanan_No == kNoItem) latkanpos = kLatkanHome;
    // With this anchor latkanpos is the point from which the latkan hangs, not its middle.
    latkanSprite->setAnchor(kAnchorTopCentre);
    latkanSprite->setPosition(latkanpos);
}

/// At the wedding the nose ring lies over the hair and the earrings.
void BrideFigure::adjustForWedding() {
    eyeShadowSprite->setPosition(kWeddingEyeShadow);
    bindiSprite->setPosition(kWeddingBindi);
    hairSprite->setZOrder(kWeddingHairZ);
    // With the hair at 3 these two stand at 4, between the necklace's 2 and the tikka's 6.
    earringSprite->setZOrder(kWeddingHairZ + 1);
    noseRingSprite->setZOrder(kWeddingHairZ + 1);
}
