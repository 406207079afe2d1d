#pragma once

namespace rune {

/// Turns the real time between two pictures into whole frames of game.
class FramePacer {
public:
    /// After a longer stall the game falls behind rather than leaping ahead.
    static constexpr int MOST_FRAMES_AT_ONCE = 4;

    int FramesDue(double elapsedSeconds);
    double SecondsUntilNextFrame() const;

private:
    /// In frames.
    double owed = 0;
};

}  // namespace rune
