/*
 * Advances real and scaled time by one frame and turns the scaled part into physics steps.
 * BeginFrame adds to stepsDue, TakeStep takes whole steps off, and StepFraction reads what is
 * left.
 */
#include "platform/core/time.h"

#include "platform/core/math.h"

namespace rune {
namespace {

constexpr double STEPS_PER_FRAME = 50.0 / Time::FRAME_RATE;
// A frame at normal speed adds 5/6 of a step, and sums of that can fall just short of 1.
constexpr double ROUNDING = 1e-9;

}  // namespace

float Time::StepFraction() {
    return Clamp01(static_cast<float>(stepsDue));
}

void Time::BeginFrame() {
    ++frameCount;
    delta = UNSCALED_DELTA * scale;
    now += static_cast<double>(scale) / FRAME_RATE;
    stepsDue += scale * STEPS_PER_FRAME;
}

bool Time::TakeStep() {
    if (scale == 0 || stepsDue < 1 - ROUNDING) return false;
    stepsDue -= 1;
    return true;
}

void Time::Reset() {
    scale = 1;
    delta = 0;
    frameCount = 0;
    now = sceneLoadedAt = stepsDue = 0;
}

}  // namespace rune
