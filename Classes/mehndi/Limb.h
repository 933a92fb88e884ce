#pragma once

#include <array>
#include <span>

#include "engine/math/Geometry.h"

/// What sets the mehndi on the hands apart from that on the feet.
struct Limb {
    const char* skinPicture;
    engine::Vec2 skinPosition;
    const char* bookPicture;
    const char* switchPicture;  ///< Shows the other limb.

    // Three numbered families of ten.
    const char* thumbPictures;
    const char* greenPictures;
    const char* redPictures;
    engine::Vec2 greenPosition;
    engine::Vec2 redPosition;

    std::array<engine::Vec2, 10> drops;
    const std::span<const engine::Vec2>& checkpoints;
    int checkpointsNeeded;
    int countAfterCone;  ///< Beyond the number of checkpoints, so that the cone completes only once.
    engine::Vec2 burstPosition;

    // The design that is kept while the other limb is shown.
    int& savedGreen;
    int& savedRed;

    bool showerRevealsAll;  ///< Otherwise paste that the water missed stays until the towel is taken.
    bool choiceTapsTwice;
    bool logsResults;
    const char* touchEndFormat;
};
