#pragma once

#include "tests/support/GameTest.h"

inline constexpr const char* kCardBack = "RingCere_Close.png";

/// Where the first (0) or second (1) card of that ring lies, whichever way up.
[[nodiscard]] engine::Vec2 placeOfCard(const Player& player, int ring, int copy);
/// Taps both cards of that ring and waits until nothing moves.
void pickPair(Player& player, int ring);
