#include "hand/hand.h"

#include <algorithm>

#include "hand/figures.h"

namespace rune::Hand {
namespace {

/// Points in the path while it is being bent.
constexpr int DETAIL = 160;

// The most that goes wrong at a sloppiness of 1. Lengths are shares of the figure's size unless
// they say otherwise.
constexpr float TILT_DEGREES = 14;
constexpr float SLANT = 0.28f;
constexpr float STRETCH = 0.32f;
constexpr float WARP = 0.09f;
constexpr float DRIFT = 0.06f;
constexpr float END_MISS = 0.07f;  ///< Of the path's length.
constexpr float ROUNDING = 0.03f;  ///< Of the path's length.
constexpr float HOOK = 0.12f;
constexpr float HOOK_CHANCE = 0.15f;
constexpr float TREMOR_UNITS = 1.2f;

/// How many steps' time a hand may spend on turning right round.
constexpr float CORNER_DWELL = 16;

Vec2 Offset(RandomStream& random, float reach) {
    return Vec2{Error(random, reach), Error(random, reach)};
}

/// Starts and stops a little early or late.
Stroke MissEnds(const Stroke& path, RandomStream& random, float sloppiness) {
    const float first = Error(random, END_MISS * sloppiness) * DETAIL;
    const float last = DETAIL - 1 + Error(random, END_MISS * sloppiness) * DETAIL;
    Stroke points(DETAIL);
    for (int i = 0; i < DETAIL; ++i)
        points[i] = PointAt(path, Lerp(first, last, i / (DETAIL - 1.f)));
    return points;
}

/// Swells some parts of the figure and shrinks others.
void Warp(Stroke& path, RandomStream& random, float sloppiness) {
    for (int wave = 0; wave < 3; ++wave) {
        const Vec2 heading = Direction(random.Range(0.f, 360.f));
        const Vec2 across = heading * random.Range(2.f, 5.f);
        const Vec2 push = Offset(random, WARP * sloppiness);
        const float phase = random.Range(0.f, 2 * PI);
        for (Vec2& point : path) point += push * std::sin(Dot(point, across) + phase);
    }
}

/// Wanders as the stroke goes on, so that it does not quite meet itself again.
void Drift(Stroke& path, RandomStream& random, float sloppiness) {
    for (int wave = 1; wave <= 4; ++wave) {
        const Vec2 push = Offset(random, DRIFT * sloppiness / wave);
        const float phase = random.Range(0.f, 2 * PI);
        const float rate = (2 * wave - 1) * PI / DETAIL;
        for (int i = 0; i < DETAIL; ++i) path[i] += push * std::sin(i * rate + phase);
    }
}

void Lean(Stroke& path, RandomStream& random, float sloppiness) {
    const float stretch = std::exp(Error(random, STRETCH * sloppiness));
    const float slant = Error(random, SLANT * sloppiness);
    const float tilt = Error(random, TILT_DEGREES * sloppiness);
    const Vec2 right = Rotated({stretch, 0}, tilt);
    const Vec2 up = Rotated(Vec2(slant, 1) / stretch, tilt);
    for (Vec2& point : path) point = right * point.x + up * point.y;
}

Stroke RoundCorners(const Stroke& path, RandomStream& random, float sloppiness) {
    const int radius = static_cast<int>(std::abs(Error(random, ROUNDING * sloppiness)) * DETAIL);
    Stroke points(DETAIL, Vec2(0));
    for (int i = 0; i < DETAIL; ++i) {
        const int reach = std::min({radius, i, DETAIL - 1 - i});
        for (int j = i - reach; j <= i + reach; ++j) points[i] += path[j] / (2.f * reach + 1);
    }
    return points;
}

/// The flicks of a finger that lands or lifts on the move.
void AddHooks(Stroke& path, RandomStream& random, float sloppiness) {
    if (random.Value() < HOOK_CHANCE) {
        path.insert(path.begin(), path.front() + Offset(random, HOOK * sloppiness));
    }
    if (random.Value() < HOOK_CHANCE) {
        path.push_back(path.back() + Offset(random, HOOK * sloppiness));
    }
}

/// Where the finger is on each frame. Some hands slow down for corners more than others.
Stroke Pace(const Stroke& path, int pointCount, RandomStream& random) {
    const Stroke even = Resampled(path, DETAIL);
    const float dwell = random.Range(0.f, CORNER_DWELL);
    std::vector<float> times(DETAIL - 1, 1);
    for (int i = 1; i < DETAIL - 2; ++i) {
        const Vec2 before = Normalized(even[i] - even[i - 1]);
        const Vec2 after = Normalized(even[i + 2] - even[i + 1]);
        times[i] += dwell * Distance(before, after) / 4;
    }
    return Resampled(even, times, pointCount);
}

}  // namespace

float Error(RandomStream& random, float reach) {
    const float first = random.Value();
    return reach * (first - random.Value());
}

Stroke Draw(SHAPE shape, Vec2 center, float size, int pointCount, RandomStream& random,
            float sloppiness) {
    return Trace(Figures::Of(shape), center, size, pointCount, random, sloppiness);
}

Stroke Trace(const Stroke& path, Vec2 center, float size, int pointCount, RandomStream& random,
             float sloppiness) {
    Stroke stroke = MissEnds(Resampled(path, DETAIL), random, sloppiness);
    for (Vec2& point : stroke) point -= 0.5f;
    Warp(stroke, random, sloppiness);
    Drift(stroke, random, sloppiness);
    Lean(stroke, random, sloppiness);
    stroke = RoundCorners(stroke, random, sloppiness);
    AddHooks(stroke, random, sloppiness);
    stroke = Pace(stroke, pointCount, random);
    for (Vec2& point : stroke) {
        point = center + point * size + Offset(random, TREMOR_UNITS * sloppiness);
    }
    return stroke;
}

}  // namespace rune::Hand
