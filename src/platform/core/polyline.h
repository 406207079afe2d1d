#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace rune {

/// Drops the points that lie within `tolerance` of the line through those kept
/// (Ramer-Douglas-Peucker). The two ends always stay.
std::vector<Vec2> SimplifyLine(std::span<const Vec2> points, float tolerance);

/// A smooth path through given points, travelled at an even pace.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::span<const Vec2> through);

    float Length() const { return distances.empty() ? 0 : distances.back(); }
    /// The point at `fraction` of the length. Holds its ends outside 0 to 1.
    Vec2 PointAt(float fraction) const;

private:
    void Extend(Vec2 point);

    std::vector<Vec2> samples;
    std::vector<float> distances;
};

}  // namespace rune
