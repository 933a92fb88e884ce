/*
 * Supplies the reception scene's data to the wardrobe code it inherits: the thumbnails of each
 * category, their spacing, the variable that stores the choice and the part of the bride it
 * belongs to. buildSet hands the tables over, and each finished touch goes to tapWardrobe, which
 * does the rest. The tables have static storage because the wardrobe keeps a view of kCategories,
 * not a copy, while the scene lives.
 */
#include "Classes/dressup/Reception_Dressup.h"

using namespace engine;

namespace {

using enum Wardrobe::Kind;

// The dress plan has no none thumbnail, so a gown can be exchanged for another but not taken off.
constexpr Range kGowns{"Reception_dressup_dress_thumb{}.png", kDressPlan};
constexpr Range kEveningBindis{"Reception_dressup_bind_thumb{}.png", kInFours};
constexpr Range kEveningTikkas{"Reception_dressup_thumb_tikka{}.png", kInFours};
constexpr Range kEveningEarrings{"Reception_dressup_thumb_earring{}.png", kInThrees, "Earring_non.png"};
constexpr Range kEveningNoseRings{"Reception_dressup_thumb_nosering{}.png", kInFours};
constexpr Range kEveningNecklaces{"Reception_dressup_thumb_necklase{}.png", kInThrees, "Necklase_non.png"};

constexpr Shelf dressPages{Dress, kGowns, {{150}, {300}}};
constexpr Shelf bindiPages{Bindi, kEveningBindis, {{130}, {180}}};
constexpr Shelf tikkaPages{Tikka, kEveningTikkas, Wardrobe::kTikkaSpacing};
constexpr Shelf earringPages{Earring, kEveningEarrings, Wardrobe::kEarringSpacing};
constexpr Shelf noseRingPages{NoseRing, kEveningNoseRings, Wardrobe::kNoseRingSpacing};
constexpr Shelf necklacePages{Necklace, kEveningNecklaces, Wardrobe::kNecklaceSpacing};
constexpr Shelf hairPages{Hair, kHairstyles, Wardrobe::kHairSpacing};

// clang-format off
constexpr Wardrobe::Category kCategories[] = {
    {"dress_Panel_thumb_Dress2.png",   &Rec_Dress_No,    &BrideFigure::dressSprite,    dressPages},
    {"dress_Panel_thumb_Bindi.png",    &Rec_Bindi_No,    &BrideFigure::bindiSprite,    bindiPages},
    {"dress_Panel_thumb_Tikka.png",    &Rec_Tikka_No,    &BrideFigure::tikkaSprite,    tikkaPages},
    {"dress_Panel_thumb_Earring.png",  &Rec_Earing_No,   &BrideFigure::earringSprite,  earringPages},
    {"dress_Panel_thumb_Nosering.png", &Rec_NoseRing_No, &BrideFigure::noseRingSprite, noseRingPages},
    {"dress_Panel_thumb_Necklace.png", &Rec_Necklase_No, &BrideFigure::necklaceSprite, necklacePages},
    {"dress_Panel_thumb_Hair.png",     &Rec_Hair_No,     &BrideFigure::hairSprite,     hairPages},
};

// Tabs follow the order of kCategories, so a first group of 4 ends with the earrings. Nose rings,
// necklaces and hair form the second group and wait off the left edge until the next arrow brings
// them in.
constexpr Wardrobe::TabColumn kTabs{.firstGroupSize = 4, .firstGroupY = 660, .secondGroupY = 580,
                                    .prevArrowY = 760, .nextArrowY = 210, .zOrder = 10};
// clang-format on

constexpr Vec2 kShadow{372.52f, 123.64f};
constexpr Vec2 kTallShadow{372.52f, -5};

}  // namespace

void Reception_Dressup::buildSet() {
    playMusic("Reception.mp3");
    addRoom("Reception_dressupBG.png");
    shadow = addSprite(this, "char_shadow.png", isIphone5 ? kTallShadow : kShadow);
    addWardrobe(kCategories, kTabs);
    addBride(BrideFigure::Occasion::Reception);
}

void Reception_Dressup::onTouchEnded(Touch* touch, Event*) {
    logPoint(touchPoint);
    logPoint(shadow->position());
    tapWardrobe(*touch);
}
