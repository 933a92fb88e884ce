#include "engine/platform/View.h"

#include <algorithm>
#include <cmath>

namespace engine {

// A shape with no width or height makes a length infinite, which comes to the whole side, or not a number,
// which comes to one pixel.
Viewport fitInside(Size shape, const Viewport& surface) {
    const auto whole = [](double length, int most) {
        return static_cast<int>(std::fmin(std::fmax(std::floor(length), 1), std::max(most, 1)));
    };
    const int width = whole(static_cast<double>(surface.height) * shape.width / shape.height, surface.width);
    const int height = whole(static_cast<double>(surface.width) * shape.height / shape.width, surface.height);
    return {surface.x + (surface.width - width) / 2, surface.y + (surface.height - height) / 2, width,
            height};
}

}  // namespace engine
