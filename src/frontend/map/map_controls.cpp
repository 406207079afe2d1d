#include "frontend/map/map_controls.h"

#include <glm/common.hpp>

#include "platform/core/log.h"
#include "platform/graphics/camera.h"
#include "platform/input/pointer.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr float OPENING_SECONDS = 1, FOLLOW_SECONDS = 0.3f;
constexpr float UNITS_PER_NOTCH = 48;

}  // namespace

void PanCamera::Open(Rect roam, Vec2 target) {
    bounds = roam;
    SetPosition(Confine({roam.Center().x, roam.min.y}));
    opening = Tween::Move(*this, Confine(target), OPENING_SECONDS);
}

void PanCamera::Follow(Vec2 target) {
    if (opening.IsRunning() || dragging) return;
    following.Kill();
    following = Tween::Move(*this, Confine(target), FOLLOW_SECONDS);
}

Vec2 PanCamera::Confine(Vec2 position) const {
    const Vec2 play = glm::max((bounds.Size() - Camera::View().Size()) / 2.f, Vec2(0));
    return glm::clamp(position, bounds.Center() - play, bounds.Center() + play);
}

void PanCamera::OnFrame() {
    if (Pointer::WentDown()) {
        dragging = true;
        lastTouch = Pointer::Viewport();
    }
    dragging = dragging && camEnabled && Pointer::IsHeld();
    if (dragging) Pan((lastTouch - Pointer::Viewport()) * Camera::View().Size());
    if (camEnabled) Pan({0, Pointer::Wheel() * UNITS_PER_NOTCH});
    lastTouch = Pointer::Viewport();
}

void PanCamera::Pan(Vec2 offset) {
    if (offset == Vec2(0)) return;
    Tween::KillAll(GetObject());
    SetPosition(Confine(Position() + offset));
}

void MapPanelButton::ButtonPressed() {
    PlaySound("cloth");
    if (GetCurrentClipName() == "IdleUp") {
        UIMapController::instance->RaiseOtherButtons(*this);
        Get<Animator>()->SetTrigger("goDown");
    } else if (GetCurrentClipName() == "IdleDown") {
        Get<Animator>()->SetTrigger("goUp");
    }
    Log("{}", GetCurrentClipName());
}

void MapPanelButton::RaiseButton() {
    if (GetCurrentClipName() == "IdleUp") return;
    Log("RaiseButton: {}", GetObject().name);
    Get<Animator>()->SetTrigger("goUp");
}

void UIMapController::RaiseOtherButtons(const MapPanelButton& button) const {
    for (MapPanelButton* other : buttons) {
        if (other != &button) other->RaiseButton();
    }
}

}  // namespace rune
