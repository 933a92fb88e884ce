#pragma once

#include <string>
#include <vector>

#include "tools/bake/svg/Attributes.h"
#include "tools/bake/svg/Path.h"

namespace bake {

/// Where one copy of a repeated drawing goes.
struct Placement {
    Vec2 position;
    /// Degrees clockwise.
    double rotation = 0;
    double scale = 1;

    [[nodiscard]] std::string transform() const;
};

// Each takes the attributes of the element it is named after.
[[nodiscard]] std::vector<Placement> placeAlong(const std::vector<Polyline>& path, Attributes& attributes);
[[nodiscard]] std::vector<Placement> placeAround(Attributes& attributes);
[[nodiscard]] std::vector<Placement> placeOnGrid(Attributes& attributes);
[[nodiscard]] std::vector<Placement> placeScattered(Attributes& attributes);

/// Path data for the outline of a stroke whose width runs smoothly through `widths` on each run of the path.
[[nodiscard]] std::string taperOutline(const std::vector<Polyline>& path, const std::vector<double>& widths);

/// 0 for the first of `count` things and 1 for the last.
[[nodiscard]] double progress(std::size_t index, std::size_t count);

}  // namespace bake
