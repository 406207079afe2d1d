#pragma once

#include "recognition/shape.h"

namespace rune::drive {

class Driver;

struct Skill {
    int framesPerStroke;
    /// The share of its strokes that come out as nothing.
    float botches;
};

inline constexpr Skill CASUAL{54, 0.1f};
inline constexpr Skill EXPERT{27, 0};

/// Draws a gesture in the middle of the screen, as a tidy hand would.
void Draw(Driver& driver, SHAPE shape);
/// Reads the runes on screen and draws them, until the frames are up or the run ends.
void Autoplay(Driver& driver, int frames, const Skill& skill);
/// Taps, scribbles and waits at random.
void Monkey(Driver& driver, int frames);

}  // namespace rune::drive
