/*
 * Thins a line to the points that shape it, and builds a smooth path that can be sampled by
 * distance. Spline's constructor lays samples along a Catmull-Rom curve, and Extend stores each
 * with the length travelled up to it, so that PointAt can search by length.
 */
#include "platform/core/polyline.h"

#include <algorithm>

namespace rune {
namespace {

constexpr int SAMPLES_PER_SPAN = 16;

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float squared = Dot(along, along);
    // A point beyond either end is measured to that end. When both ends coincide, t is 0, which
    // avoids dividing by zero.
    const float t = squared > 0 ? Clamp01(Dot(point - from, along) / squared) : 0;
    return Distance(point, from + along * t);
}

Vec2 CatmullRom(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    return b +
           0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

std::vector<Vec2> SimplifyLine(std::span<const Vec2> points, float tolerance) {
    if (points.size() < 3) return {points.begin(), points.end()};

    // A stack of our own, as a long scribble would recurse too deep.
    std::vector<Vec2> kept{points.front()};
    std::vector<std::size_t> ends{points.size() - 1};
    // The top of the stack is the end of the stretch being tested. With (0,0), (1,2), (2,0) and a
    // tolerance of 1, the middle point is 2 away, so it is pushed as a nearer end, then kept, and
    // the last point follows.
    for (std::size_t from = 0; !ends.empty();) {
        const std::size_t to = ends.back();
        std::size_t furthest = from;
        float furthestDistance = tolerance;
        for (std::size_t i = from + 1; i < to; ++i) {
            const float distance = DistanceToSegment(points[i], points[from], points[to]);
            if (distance > furthestDistance) {
                furthest = i;
                furthestDistance = distance;
            }
        }
        if (furthest != from) {
            ends.push_back(furthest);
        } else {
            kept.push_back(points[to]);
            ends.pop_back();
            from = to;
        }
    }
    return kept;
}

Spline::Spline(std::span<const Vec2> through) {
    const int last = static_cast<int>(through.size()) - 1;
    // The end points stand in for their missing neighbours, so two points are enough for a span.
    const auto at = [&](int i) { return through[std::clamp(i, 0, last)]; };
    for (int i = 0; i < last; ++i) {
        for (int step = 0; step < SAMPLES_PER_SPAN; ++step) {
            // t stops at 15/16, because the next span begins on the shared point; the last point
            // is added after the loop. Three points give 33 samples.
            const float t = static_cast<float>(step) / SAMPLES_PER_SPAN;
            Extend(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
        }
    }
    if (last >= 0) Extend(through.back());
}

void Spline::Extend(Vec2 point) {
    distances.push_back(samples.empty() ? 0 : Length() + Distance(samples.back(), point));
    samples.push_back(point);
}

Vec2 Spline::PointAt(float fraction) const {
    if (samples.empty()) return Vec2(0);
    const float distance = Clamp01(fraction) * Length();
    // The first sample strictly further on, so the divisor below is positive even where samples
    // coincide. As the first distance is 0, `to` is at least 1.
    const std::size_t to = std::ranges::upper_bound(distances, distance) - distances.begin();
    if (to == samples.size()) return samples.back();
    return Lerp(samples[to - 1], samples[to],
                (distance - distances[to - 1]) / (distances[to] - distances[to - 1]));
}

}  // namespace rune
