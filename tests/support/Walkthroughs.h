#pragma once

#include "tests/support/GameTest.h"

// Each plays the level that is open to its end, by touches alone, from whatever state it is in.

void finishInvitation(Player& player);
void finishSpa(Player& player);
void finishMandap(Player& player);
void finishHaldi(Player& player);
/// The hands, if they are shown, and then the feet.
void finishMehndi(Player& player);
void finishMackup(Player& player);
void finishDressup(Player& player);
void finishReceptionDressup(Player& player);
void finishTalking(Player& player);
void finishRingCeremony(Player& player);
void finishSangeet(Player& player);
void finishWedding(Player& player);
/// Starts again from the fail panel as often as it takes.
void finishReception(Player& player);

void finishLevel(Player& player, int level);
