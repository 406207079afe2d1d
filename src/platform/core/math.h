#pragma once

#include <cmath>

#include <glm/vec2.hpp>

namespace rune {

/// A point or a direction. In the world and in the interface alike, y points up.
using Vec2 = glm::vec2;

inline constexpr float PI = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (PI / 180);
}

constexpr float Degrees(float radians) {
    return radians * (180 / PI);
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Goes on past both ends; clamp `t` where that is not wanted.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

inline float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

inline float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}

inline float Distance(Vec2 a, Vec2 b) {
    return Length(b - a);
}

/// The zero vector stays zero.
inline Vec2 Normalized(Vec2 v) {
    const float length = Length(v);
    return length > 0 ? v / length : Vec2(0);
}

/// The unit vector `degrees` anticlockwise from the x axis.
inline Vec2 Direction(float degrees) {
    return {std::cos(Radians(degrees)), std::sin(Radians(degrees))};
}

/// Degrees anticlockwise from the x axis.
inline float AngleOf(Vec2 v) {
    return Degrees(std::atan2(v.y, v.x));
}

inline Vec2 Rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const Vec2 x = Direction(degrees);
    return {v.x * x.x - v.y * x.y, v.x * x.y + v.y * x.x};
}

/// An upright rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) {
        return {center - size / 2.f, center + size / 2.f};
    }

    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace rune
