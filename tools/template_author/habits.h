#pragma once

#include <iosfwd>
#include <map>

#include "hand/stroke.h"
#include "platform/core/random.h"
#include "recognition/shape.h"

namespace rune {

/// A crowd of imagined players, who draw in the ways that assets/gestures/habits.txt lists.
class Habits {
public:
    Habits();

    /// Someone's attempt at `shape`, at any size and speed; for NONE, a doodle.
    Stroke Draw(SHAPE shape, RandomStream& random) const;

private:
    struct Habit {
        Stroke path;
        bool backwards = false;
        /// For a ring: between which shares of the way round it is entered.
        std::optional<Vec2> start;
    };

    bool ReadHabit(SHAPE shape, std::istream& words);
    Stroke PickPath(SHAPE shape, RandomStream& random) const;

    /// Each habit appears as many times as its weight.
    std::map<SHAPE, std::vector<Habit>> habits;
};

}  // namespace rune
