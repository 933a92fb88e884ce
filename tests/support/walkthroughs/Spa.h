#pragma once

#include "tests/support/GameTest.h"

// The gestures of the spa, all made with finger 0.

inline constexpr engine::Rect kSpaFace{210, 310, 350, 430};

/// Goes forwards, or backwards for a negative count, and waits until touch is on again.
void turnSpaPages(Player& player, int count);

/// Moves the tool in hand, which works `tip` away from the finger, to and fro over the face until it
/// sparkles. Returns false when it never does.
bool sweepSpaFace(Player& player, engine::Vec2 tip = {});

/// Picks the tool up from `thumb`, sweeps the face with it and lets go.
bool useSpaTool(Player& player, const std::string& thumb, engine::Vec2 tip = {});
