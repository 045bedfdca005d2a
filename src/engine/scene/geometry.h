#pragma once

#include <algorithm>
#include <cmath>

namespace vorthane::engine {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float radiansPerDegree = pi / 180;

/// A point or an offset, in points. y grows upwards.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    /// Turned counter-clockwise about the origin.
    Vec2 rotated(float radians) const {
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {x * cosine - y * sine, x * sine + y * cosine};
    }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
    /// The point that lies at these fractions of the width and the height.
    constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

/// An upright rectangle, given by its corner of least x and y.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
                std::max(0.f, std::min(top(), other.top()) - bottom)};
    }
};

/// The widths of a picture's four borders.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr bool operator==(const Insets&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Transform translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    /// Scales, then turns counter-clockwise, then moves.
    static Transform compose(Vec2 position, float radians, Vec2 scale) {
        const float cosine = radians == 0 ? 1 : std::cos(radians);
        const float sine = radians == 0 ? 0 : std::sin(radians);
        return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
    }

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The map that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    /// A collapsed map has no inverse; it answers one that sends every point far away, so that nothing is hit.
    constexpr Transform inverse() const {
        constexpr float farAway = -1e9f;
        const float det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, farAway, farAway};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    /// The smallest upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const {
        const Vec2 centre = apply(rect.centre());
        const float width = std::abs(a * rect.width) + std::abs(c * rect.height);
        const float height = std::abs(b * rect.width) + std::abs(d * rect.height);
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
};

template <class T>
constexpr T mix(T from, T to, float fraction) {
    return from + (to - from) * fraction;
}

}  // namespace vorthane::engine
