/*
 * Gives developers cheat switches, timed text, objects confined to development builds and a
 * recorder of pointer drags.
 */
#include "game/core/debug_aids.h"

#include <utility>

#include "game/core/game_camera.h"
#include "platform/core/build_info.h"
#include "platform/graphics/text.h"
#include "platform/input/pointer.h"
#include "platform/tween/tween.h"

namespace rune {
namespace {

constexpr Vec2 SNAPSHOT_SHIFT{21, -13};

}  // namespace

void Cheats::OnStarted() {
    instance = this;
    AUTO_KILL_ENEMIES = OUTPUT_SHAPE_TO_REGISTER = false;
}

void DebugLine::SetText(std::string text, int delay) {
    Get<Text>()->text = std::move(text);
    Tween::After(*this, static_cast<float>(delay), [this] { DestroyLine(); }).Unscaled();
}

void DestroyIfNotDebug::OnStarted() {
    if (!IS_DEVELOPMENT_BUILD) DestroyObject();
}

// The first drag event after a release starts a new list, so the last recording stays readable
// until then. That first point equals startPos and is stored as the bare shift, {21, -13}.
void SnapshotMouseDrag::OnPointerDrag() {
    const Vec2 position = (Pointer::Viewport() - 0.5f) * REFERENCE_VIEW;
    if (std::exchange(firstClick, false)) {
        positions.clear();
        startPos = position;
    }
    positions.push_back(position - startPos + SNAPSHOT_SHIFT);
}

}  // namespace rune
