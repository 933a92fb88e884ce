#pragma once

#include <string>
#include <vector>

#include "tests/support/GameTest.h"

// How each picture of the running scene is drawn against its own shape.

/// How far a picture may be drawn out of its own shape, as a fraction of it.
inline constexpr double kShapeTolerance = 0.02;

/// A picture as drawn: its width over its height in pixels, against the same of the picture itself.
struct DrawnShape {
    std::string name;
    double shape = 1;  ///< 1 when in its own shape.
    double skew = 0;   ///< The cosine of the angle between its drawn sides, 0 when square.
};

/// Whatever the running scene draws now, in draw order: shown, not faded out, and within the window.
[[nodiscard]] std::vector<DrawnShape> drawnShapes();

/// The pictures out of shape, by name: how many, and the furthest out.
[[nodiscard]] std::vector<std::string> outOfShape(const std::vector<DrawnShape>& shapes);
