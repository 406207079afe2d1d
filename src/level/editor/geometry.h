#pragma once

#include <span>

#include "platform/core/math.h"

namespace rune::PellmarEditor {

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline float SquareDistance(Vec2 a, Vec2 b) {
    return Dot(a - b, a - b);
}

inline Vec2 ClosestOnSegment(Vec2 from, Vec2 to, Vec2 point) {
    if (from == to) return from;
    return Lerp(from, to, Clamp01(Dot(point - from, to - from) / SquareDistance(from, to)));
}

/// Measured to the closest point cut to whole pixels, as the editor picks edges.
inline float EdgeSquareDistance(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 closest = ClosestOnSegment(from, to, point);
    return SquareDistance({std::trunc(closest.x), std::trunc(closest.y)}, point);
}

/// Keeps the first of the nearest candidates that are strictly within reach.
template <class T>
struct Nearest {
    explicit Nearest(float maxDistance) : limit(maxDistance * maxDistance) {}

    void Consider(T candidate, float squareDistance) {
        if (!(squareDistance < limit)) return;
        limit = squareDistance;
        best = candidate;
    }

    float limit;
    T best{};
};

namespace PointInsidePolygon {

inline float IsLeft(Vec2 p0, Vec2 p1, Vec2 point) {
    return Cross(p1 - p0, point - p0);
}

/// Only a polygon that winds anticlockwise has an inside.
inline bool Calculate(std::span<const Vec2> polygon, Vec2 point) {
    int winding = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 p0 = polygon[i], p1 = polygon[(i + 1) % polygon.size()];
        const bool upward = p0.y <= point.y;
        if (upward == (p1.y <= point.y)) continue;
        const float side = IsLeft(p0, p1, point);
        if (side == 0) return false;
        if (upward == (side > 0)) winding += upward ? 1 : -1;
    }
    return winding > 0;
}

}  // namespace PointInsidePolygon
}  // namespace rune::PellmarEditor
