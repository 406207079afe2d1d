#pragma once

#include "platform/core/math.h"

namespace rune {

/// Trails the held pointer on a leash, so that tremor, and the hooks that a finger makes as it
/// lands and lifts, stay out of a drawing.
class SteadyPointer {
public:
    /// In world units. A longer leash calms shaky hands but rounds the corners of small figures.
    static constexpr float LEASH = 7;

    /// Starts a stroke at `pointer`.
    void Reset(Vec2 pointer) { position = pointer; }

    /// Where to draw, now that the true position is `pointer`.
    Vec2 Follow(Vec2 pointer) {
        const float distance = Distance(position, pointer);
        if (!std::isfinite(distance)) {
            position = pointer;
        } else if (distance > LEASH) {
            position = Lerp(pointer, position, LEASH / distance);
        }
        return position;
    }

private:
    Vec2 position{0};
};

}  // namespace rune
