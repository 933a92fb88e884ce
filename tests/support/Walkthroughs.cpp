/*
 * Picks the walkthrough by level number, counted from 1; `at` throws for a number outside 1 to 13.
 */
#include "tests/support/Walkthroughs.h"

void finishLevel(Player& player, int level) {
    constexpr std::array kWalkthroughs{
        finishTalking, finishRingCeremony,     finishInvitation, finishSpa,    finishHaldi,
        finishMehndi,  finishSangeet,          finishMackup,     finishMandap, finishDressup,
        finishWedding, finishReceptionDressup, finishReception,
    };
    kWalkthroughs.at(level - 1)(player);
}
