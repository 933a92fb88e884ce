#pragma once

#include "tests/support/GameTest.h"

/// Opens the book, if it is still shut, and chooses the design in the middle of the page.
void chooseMehndi(Player& player);
/// Takes the tool and scribbles over the limb. Returns whether that completed a step.
bool useMehndiTool(Player& player, const std::string& thumb);
/// All four steps on the limb that is shown.
void finishLimb(Player& player);
void switchLimb(Player& player);
