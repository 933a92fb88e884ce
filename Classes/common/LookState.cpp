/*
 * Lists the whole-number look variables with their group and start value, so that code can walk
 * them or reset a group without naming each one. A row refers to the variable itself; only the
 * start value is a copy. Variables of other types, such as latkanpos and the mute flags, have no
 * row and are untouched by a reset.
 */
#include "Classes/common/LookState.h"

namespace {

using enum LookGroup;

// Built as the library loads, so each row takes its variable's start value.
const LookNumber kNumbers[] = {
    {"Current_level", Current_level, Shell},
    {"currentScreen", currentScreen, Shell},
    {"iphone5_Pos", iphone5_Pos, Shell},
    {"Hair_No", Hair_No, Preparations},
    {"EyeBall_No", EyeBall_No, Preparations},
    {"EyeLash_No", EyeLash_No, Preparations},
    {"EyeBrow_No", EyeBrow_No, Preparations},
    {"EyeLiner_No", EyeLiner_No, Preparations},
    {"EyeShadow_No", EyeShadow_No, Preparations},
    {"Blush_No", Blush_No, Preparations},
    {"Lipstik_No", Lipstik_No, Preparations},
    {"NoseRing_No", NoseRing_No, Preparations},
    {"Tikka_No", Tikka_No, Preparations},
    {"Earing_No", Earing_No, Preparations},
    {"Necklase_No", Necklase_No, Preparations},
    {"Bindi_No", Bindi_No, Preparations},
    {"Dress_No", Dress_No, Preparations},
    {"Dress_Type", Dress_Type, Preparations},
    {"Latanan_No", Latanan_No, Preparations},
    {"WallNo", WallNo, Preparations},
    {"PillerNo", PillerNo, Preparations},
    {"CarpetNo", CarpetNo, Preparations},
    {"CurtainNo", CurtainNo, Preparations},
    {"DecortionNo", DecortionNo, Preparations},
    {"KundNo", KundNo, Preparations},
    {"Rec_Dress_No", Rec_Dress_No, Preparations},
    {"Rec_Hair_No", Rec_Hair_No, Preparations},
    {"Rec_Bindi_No", Rec_Bindi_No, Preparations},
    {"Rec_Tikka_No", Rec_Tikka_No, Preparations},
    {"Rec_Earing_No", Rec_Earing_No, Preparations},
    {"Rec_NoseRing_No", Rec_NoseRing_No, Preparations},
    {"Rec_Necklase_No", Rec_Necklase_No, Preparations},
    {"Hand_Select_Mehandi_green", Hand_Select_Mehandi_green, Mehndi},
    {"Hand_Select_Mehandi_Red", Hand_Select_Mehandi_Red, Mehndi},
    {"Lag_Select_Mehandi_green", Lag_Select_Mehandi_green, Mehndi},
    {"Lag_Select_Mehandi_Red", Lag_Select_Mehandi_Red, Mehndi},
};

}  // namespace

// Writing through a row's `value` changes the look state itself.
std::span<const LookNumber> lookNumbers() {
    return kNumbers;
}

// Restoring Preparations puts Hair_No back to 11, EyeShadow_No to 0 and Dress_No to 1, while the
// mehndi designs and the shell keep their values.
void restoreStartValues(LookGroup group) {
    for (const LookNumber& number : kNumbers) {
        // The row is const, but that does not reach through its reference, so the variable can be
        // written.
        if (number.group == group) number.value = number.start;
    }
}
