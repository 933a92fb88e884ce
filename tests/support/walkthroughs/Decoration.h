#pragma once

#include "tests/support/GameTest.h"

// Steps on the bottom panel of the mandap and the invitation. Each waits until the panel is at rest again.

/// Does nothing while the category buttons show.
void closeThumbs(Player& player);
/// Closes the open row and turns the page if need be.
void openMandapCategory(Player& player, int category);
void openInvitationCategory(Player& player, int category);
void turnThumbPage(Player& player, const std::string& arrow);
void chooseThumb(Player& player, const std::string& thumb);
