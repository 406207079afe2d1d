#pragma once

#include "hand/stroke.h"
#include "platform/core/random.h"
#include "recognition/shape.h"

/// Draws as a person does: askew, out of proportion, cutting corners and missing the ends.
namespace rune::Hand {

/// Degrees of sloppiness. At 0 the figure is traced exactly.
inline constexpr float TIDY = 0.25f;
inline constexpr float ORDINARY = 0.7f;
inline constexpr float CARELESS = 1.4f;

/// The pointer's positions, one a frame, for the printed figure of `shape`, about `size` across.
Stroke Draw(SHAPE shape, Vec2 center, float size, int pointCount, RandomStream& random,
            float sloppiness = TIDY);

/// The same for any path in the unit box.
Stroke Trace(const Stroke& path, Vec2 center, float size, int pointCount, RandomStream& random,
             float sloppiness);

/// Within `reach` of zero, and more often small than large.
float Error(RandomStream& random, float reach);

}  // namespace rune::Hand
