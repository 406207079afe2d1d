#pragma once

#include <optional>
#include <string_view>

namespace rune {

/// A gesture: what the recognizer makes of a stroke. The values 20 to 22 name nothing.
enum class SHAPE {
    NONE = -1,
    VERT_LINE,
    HORIZ_LINE,
    Z,
    GAMMA,
    LOOP,
    DELTA,
    V,
    EIGHT,
    BOLT,
    SPIRAL,
    BACKWARD_ARROW,
    HEART,
    M,
    OMEGA,
    PHI,
    DRAGON,
    N,
    PURPLE_PENIS,
    PURPLE_F,
    PURPLE_W,
    E_LOOP = 23,
    INV_3,
    S,
    ARROW_RIGHT,
    ARROW_LEFT,
    COMPLICATED1,
    COMPLICATED1_FLIPPED,
    COMPLICATED2,
    COMPLICATED2_FLIPPED,
    COMPLICATED3,
};

/// The face of a balloon. Level files store these values.
enum class BALLOON_SHAPE {
    NONE = -1,
    VERT_LINE,
    HORIZ_LINE,
    Z,
    GAMMA,
    LOOP,
    DELTA,
    V,
    EIGHT,
    PURPLE_1,
    PURPLE_2,
    PURPLE_3,
    QUESTIONMARK,
    INV_THREE,
    S,
    INDESTRUCTIBLE,
    COMPLICATED1,
    COMPLICATED1_FLIPPED,
    COMPLICATED2,
    COMPLICATED2_FLIPPED,
    COMPLICATED3,
    LAST,
};

constexpr bool IsArrow(SHAPE shape) {
    return shape == SHAPE::ARROW_RIGHT || shape == SHAPE::ARROW_LEFT;
}

/// The enumerator as it is spelt; "NONE" for a value that has none.
std::string_view NameOf(SHAPE shape);
std::string_view NameOf(BALLOON_SHAPE shape);

/// Empty for a name that is no enumerator's. "NONE" is one.
std::optional<SHAPE> ShapeNamed(std::string_view name);
std::optional<BALLOON_SHAPE> BalloonShapeNamed(std::string_view name);

}  // namespace rune
