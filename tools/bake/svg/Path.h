#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Geometry.h"

namespace bake {

using engine::Vec2;

/// One unbroken run of a path, flattened, and measured along its length.
class Polyline {
public:
    explicit Polyline(Vec2 start) : points_{start}, distances_{0} {}

    void lineTo(Vec2 point);

    [[nodiscard]] Vec2 start() const { return points_.front(); }
    [[nodiscard]] double length() const { return distances_.back(); }
    [[nodiscard]] bool closed() const;
    [[nodiscard]] Vec2 pointAt(double distance) const;
    /// Of unit length.
    [[nodiscard]] Vec2 directionAt(double distance) const;

private:
    std::vector<Vec2> points_;
    std::vector<double> distances_;
};

/// Reads SVG path data. Runs of no length are left out.
[[nodiscard]] std::vector<Polyline> readPath(std::string_view data);

}  // namespace bake
