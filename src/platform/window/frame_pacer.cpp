#include "platform/window/frame_pacer.h"

#include <algorithm>

#include "platform/core/time.h"

namespace rune {
namespace {

/// A frame may run this much early. Otherwise the jitter of a 60 Hz screen would give none to one
/// picture and two to the next.
constexpr double SLACK = 0.25;

}  // namespace

int FramePacer::FramesDue(double elapsedSeconds) {
    owed = std::min<double>(owed + elapsedSeconds * Time::FRAME_RATE, MOST_FRAMES_AT_ONCE);
    // Early for the first frame and late for the second: the gap keeps the rhythm from flapping.
    const int frames = owed < 1 - SLACK ? 0 : std::max(1, static_cast<int>(owed + SLACK / 5));
    owed -= frames;
    return frames;
}

double FramePacer::SecondsUntilNextFrame() const {
    return std::max(0.0, (1 - SLACK - owed) / Time::FRAME_RATE);
}

}  // namespace rune
