#include "engine/platform/View.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport fitInside(Size shape, const Viewport& surface) {
    const auto whole = [](double length) { return static_cast<int>(std::floor(length)); };
    const int width = std::clamp(whole(static_cast<double>(surface.height) * shape.width / shape.height), 1,
                                 std::max(surface.width, 1));
    const int height = std::clamp(whole(static_cast<double>(surface.width) * shape.height / shape.width), 1,
                                  std::max(surface.height, 1));
    return {surface.x + (surface.width - width) / 2, surface.y + (surface.height - height) / 2, width,
            height};
}

}  // namespace engine
