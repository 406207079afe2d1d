#pragma once

#include "platform/core/math.h"

namespace rune {

/// The mouse or the first finger, as it stands for the whole of this frame.
class Pointer {
public:
    static bool WentDown();
    static bool IsHeld();
    static bool WentUp();
    /// From (0, 0) at the bottom left of the screen to (1, 1).
    static Vec2 Viewport();
    static Vec2 World();
    /// Notches of the mouse wheel, positive away from the player.
    static float Wheel();

    /// For the window and the test driver. What they report is seen from the next frame on.
    static void ReportMove(Vec2 viewport);
    static void ReportPress(Vec2 viewport);
    static void ReportRelease(Vec2 viewport);
    static void ReportWheel(float notches);

    static void BeginFrame();
    static void Reset();
};

}  // namespace rune
