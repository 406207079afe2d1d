/*
 * Queues the reported moves, presses and releases and replays them into one state that the getters
 * read. BeginFrame moves the queue on, so the pointer stands still between two calls of it unless
 * Reset clears everything. It may leave reports behind for later frames, which keeps quick strokes
 * apart.
 */
#include "platform/input/pointer.h"

#include <utility>
#include <vector>

#include "platform/graphics/camera.h"

namespace rune {
namespace {

enum class Action { Move, Press, Release };

struct Report {
    Action action;
    Vec2 viewport;
};

struct State {
    std::vector<Report> reports;
    Vec2 viewport{0.5f};
    float wheel = 0, reportedWheel = 0;
    bool held = false, wentDown = false, wentUp = false;
};

State state;

}  // namespace

bool Pointer::WentDown() {
    return state.wentDown;
}
bool Pointer::IsHeld() {
    return state.held;
}
bool Pointer::WentUp() {
    return state.wentUp;
}
Vec2 Pointer::Viewport() {
    return state.viewport;
}
Vec2 Pointer::World() {
    return Camera::ViewportToWorld(state.viewport);
}
float Pointer::Wheel() {
    return state.wheel;
}

void Pointer::ReportMove(Vec2 viewport) {
    state.reports.push_back({Action::Move, viewport});
}
void Pointer::ReportPress(Vec2 viewport) {
    state.reports.push_back({Action::Press, viewport});
}
void Pointer::ReportRelease(Vec2 viewport) {
    state.reports.push_back({Action::Release, viewport});
}
void Pointer::ReportWheel(float notches) {
    // Notches add up between frames, and the next frame takes the whole sum.
    state.reportedWheel += notches;
}

void Pointer::BeginFrame() {
    state.wentDown = state.wentUp = false;
    state.wheel = std::exchange(state.reportedWheel, 0);

    // A frame ends at a release, so that the next stroke cannot swallow this one, and before the
    // first move after a press, so that a stroke starts where the finger came down.
    auto report = state.reports.begin();
    // Press, Move, Release, Press queued together take three frames: the press alone, then the
    // move and the release, then the second press.
    for (; report != state.reports.end() && !state.wentUp; ++report) {
        if (state.wentDown && report->action == Action::Move) break;
        state.viewport = report->viewport;
        // A press while already held, or a release while not held, only moves the pointer.
        if (report->action == Action::Press && !state.held) {
            state.wentDown = state.held = true;
        } else if (report->action == Action::Release && state.held) {
            state.wentUp = true;
            state.held = false;
        }
    }
    state.reports.erase(state.reports.begin(), report);
}

void Pointer::Reset() {
    state = {};
}

}  // namespace rune
