/*
 * Works out the bounds of points and rectangles, builds, applies and inverts affine transforms,
 * and fits a shape into a surface.
 */
#include "engine/math/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::around(std::span<const Vec2> points) {
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(points, {}, &Vec2::y);
    return {left.x, bottom.y, right.x - left.x, top.y - bottom.y};
}

Rect Rect::united(const Rect& other) const {
    // An empty rectangle still has a position, which would stretch the result if it were included.
    if (empty()) return other;
    if (other.empty()) return *this;
    const Vec2 low{std::min(x, other.x), std::min(y, other.y)};
    return {low.x, low.y, std::max(right(), other.right()) - low.x, std::max(top(), other.top()) - low.y};
}

// Rectangles that lie apart give a negative size, which `empty` reports: spans 0 to 2 and 5 to 8
// start at 5 with width -3.
Rect Rect::overlap(const Rect& other) const {
    const Vec2 low{std::max(x, other.x), std::max(y, other.y)};
    return {low.x, low.y, std::min(right(), other.right()) - low.x, std::min(top(), other.top()) - low.y};
}

Transform Transform::of(Vec2 position, float rotation, Vec2 scale) {
    // Without a turn the sine and cosine are not needed, and the zeros are exact.
    if (rotation == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float sine = std::sin(radians(rotation));
    const float cosine = std::cos(radians(rotation));
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

// Carries one corner and the two edges. An edge that points left or down shifts the box's origin:
// a corner at x 10 with an edge of -3 across gives a box from 7, 3 wide.
Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(Vec2{rect.x, rect.y});
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    const float det = determinant();
    if (det == 0) return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

// A shape with no width or height makes a length infinite, which comes to the whole side, or not a number,
// which comes to one pixel.
Viewport fitInside(Size shape, const Viewport& surface) {
    const auto whole = [](double length, int most) {
        return static_cast<int>(std::fmin(std::fmax(std::floor(length), 1), std::max(most, 1)));
    };
    // Each side is what the other would allow, capped at the surface. A 16 by 9 shape in 1000 by
    // 1000 gets width 1777, capped to 1000, and height 562, placed 219 up.
    const int width = whole(static_cast<double>(surface.height) * shape.width / shape.height, surface.width);
    const int height = whole(static_cast<double>(surface.width) * shape.height / shape.width, surface.height);
    return {surface.x + (surface.width - width) / 2, surface.y + (surface.height - height) / 2, width,
            height};
}

}  // namespace engine
