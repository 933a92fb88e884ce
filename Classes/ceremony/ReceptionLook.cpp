/*
 * Shows and hides slots on the couple's skeleton to match the numbers in the look state. Numbered
 * slots are walked kind by kind, and only the one whose number equals the choice stays on; the
 * slots without a number follow. Each slot named here is set either way, so the result does not
 * depend on what was worn before.
 */
#include "Classes/ceremony/ReceptionLook.h"

#include "Classes/common/LookState.h"
#include "Classes/common/Stage.h"
#include "Classes/shell/mHelper.h"

using namespace engine;

namespace {

constexpr int kItemsOfAKind = 10;

/// The numbered slots of one kind of item, and the look-state number that picks one of them.
struct Kind {
    const char* slots;
    // A reference, so the constant table still sees the choice as it stands when the look is put
    // on.
    const int& chosen;
    int first = 1;
};

// Dresses start at 2 because dress 1 has no numbered slot: it is made up of the parts in
// `kFirstDress`.
constexpr Kind kKinds[] = {
    {"Dress/Dress_{}", Rec_Dress_No, 2}, {"Hair/{}", Rec_Hair_No},         {"Nosering/{}", Rec_NoseRing_No},
    {"Bindi/{}", Rec_Bindi_No},          {"Necklace/{}", Rec_Necklase_No}, {"Earring/{}", Rec_Earing_No},
    {"Tikka/{}", Rec_Tikka_No},
};

constexpr const char* kFirstDress[] = {"L_arm",       "R_arm",       "L_hand", "R_hand",
                                       "L_Hand_palm", "R_hand_palm", "Body",   "Shoes"};
constexpr const char* kNaturalHair = "Hair/DF";
constexpr const char* kNeverWorn[] = {"nose_rings", "Tikka", "head_t", "Necklash", "Ear_ring"};

void setWorn(SkeletonNode* couple, const std::string& slot, bool worn) {
    if (worn) {
        mHelper::showSlot(couple, slot.c_str());
    } else {
        mHelper::hideSlot(couple, slot.c_str());
    }
}

}  // namespace

void wearReceptionLook(SkeletonNode* couple) {
    for (const Kind& kind : kKinds) {
        for (int item = kind.first; item <= kItemsOfAKind; ++item)
            setWorn(couple, numbered(kind.slots, item), item == kind.chosen);
    }
    for (const char* slot : kFirstDress) setWorn(couple, slot, Rec_Dress_No == 1);
    setWorn(couple, kNaturalHair, Rec_Hair_No == kNoItem);
    for (const char* slot : kNeverWorn) setWorn(couple, slot, false);
}
