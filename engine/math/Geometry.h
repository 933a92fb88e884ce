#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <numbers>
#include <span>

namespace engine {

/// In degrees.
inline constexpr float kFullTurn = 360;

[[nodiscard]] constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

[[nodiscard]] constexpr float degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// Runs from 0 to 1 as `t` does, but starts and ends at rest.
template <std::floating_point T>
[[nodiscard]] constexpr T smoothstep(T t) {
    return t * t * (3 - 2 * t);
}

/// A point or a displacement; y is up.
struct Vec2 {
    float x = 0;
    float y = 0;

    [[nodiscard]] float length() const { return std::hypot(x, y); }
    [[nodiscard]] float distanceTo(Vec2 other) const { return (other - *this).length(); }
    /// Radians counter-clockwise from +x.
    [[nodiscard]] float angle() const { return std::atan2(y, x); }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
};

/// Exactly `from` at 0 and exactly `to` at 1.
[[nodiscard]] constexpr Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

struct Size {
    float width = 0;
    float height = 0;

    [[nodiscard]] static constexpr Size of(int width, int height) {
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    [[nodiscard]] constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    [[nodiscard]] constexpr Size scaled(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

/// Includes its edges. A rectangle with no area contains and meets nothing.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    /// The smallest rectangle around the points.
    [[nodiscard]] static Rect around(std::span<const Vec2> points);

    [[nodiscard]] constexpr float right() const { return x + width; }
    [[nodiscard]] constexpr float top() const { return y + height; }
    [[nodiscard]] constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr bool empty() const { return !(width > 0 && height > 0); }
    /// Every coordinate multiplied, as from points to pixels.
    [[nodiscard]] constexpr Rect scaled(float factor) const {
        return {x * factor, y * factor, width * factor, height * factor};
    }

    [[nodiscard]] constexpr bool contains(Vec2 point) const {
        return !empty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        return !empty() && !other.empty() && x <= other.right() && other.x <= right() && y <= other.top() &&
               other.y <= top();
    }
    /// Larger by `margin` on every side.
    [[nodiscard]] constexpr Rect grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    /// The smallest rectangle around both; an empty one adds nothing.
    [[nodiscard]] Rect united(const Rect& other) const;
    /// What the two have in common; empty when that is nothing.
    [[nodiscard]] Rect overlap(const Rect& other) const;

    constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    /// Scales, then turns clockwise by `rotation` degrees, then moves to `position`.
    [[nodiscard]] static Transform of(Vec2 position, float rotation, Vec2 scale);
    [[nodiscard]] static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }

    [[nodiscard]] constexpr Vec2 apply(Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    /// Anticlockwise from the rectangle's bottom left.
    [[nodiscard]] constexpr std::array<Vec2, 4> cornersOf(const Rect& rect) const {
        return {apply(Vec2{rect.x, rect.y}), apply(Vec2{rect.right(), rect.y}),
                apply(Vec2{rect.right(), rect.top()}), apply(Vec2{rect.x, rect.top()})};
    }
    /// The upright box around the transformed rectangle.
    [[nodiscard]] Rect apply(const Rect& rect) const;
    [[nodiscard]] constexpr float determinant() const { return a * d - b * c; }
    /// A transform that flattens the plane has no inverse; the identity stands in.
    [[nodiscard]] Transform inverse() const;

    /// Applies `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};

/// A rectangle of a GL surface in pixels, from its bottom left.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The largest rectangle of the proportions of `shape` in the middle of `surface`.
[[nodiscard]] Viewport fitInside(Size shape, const Viewport& surface);

}  // namespace engine
