#pragma once

namespace rune {

/// The game's clocks. A frame is always 1/60 s, however often the screen is drawn.
class Time {
public:
    static constexpr int FRAME_RATE = 60;
    static constexpr float UNSCALED_DELTA = 1.f / FRAME_RATE;
    static constexpr float FIXED_STEP = 0.02f;

    /// How fast scaled time runs. A change shows in Delta from the next frame on.
    static inline float scale = 1;

    /// The scaled length of this frame.
    static float Delta() { return delta; }
    static int FrameCount() { return frameCount; }
    /// Scaled seconds since the program started.
    static float Now() { return static_cast<float>(now); }
    /// Scaled seconds since the scene was loaded.
    static float SinceSceneLoad() { return static_cast<float>(now - sceneLoadedAt); }
    static float Unscaled() { return static_cast<float>(frameCount) * UNSCALED_DELTA; }
    /// How far scaled time has come between the last physics step and the next, from 0 to 1.
    static float StepFraction();

    static void BeginFrame();
    /// Uses up one physics step if one is due.
    static bool TakeStep();
    static void MarkSceneLoaded() { sceneLoadedAt = now; }
    static void Reset();

private:
    static inline float delta = 0;
    static inline int frameCount = 0;
    static inline double now = 0;
    static inline double sceneLoadedAt = 0;
    static inline double stepsDue = 0;
};

}  // namespace rune
