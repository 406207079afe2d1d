#include "frontend/map/map_controls.h"

#include <algorithm>

#include <glm/common.hpp>

#include "frontend/map/map_loader.h"
#include "platform/core/log.h"
#include "platform/graphics/camera.h"
#include "platform/input/pointer.h"
#include "platform/ui/canvas.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr float OPENING_SECONDS = 1, FOLLOW_SECONDS = 0.3f;
constexpr float UNITS_PER_NOTCH = 48;
/// How finely, and how far up or down, a resting view is looked for.
constexpr float SETTLE_STEP = 2;
constexpr float SETTLE_REACH = 285;
/// The target stays this far from the top and the foot of the view, and from the overlays.
constexpr float TARGET_ROOM = 36;

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

const Object& CanvasOf(const Object& overlay) {
    const Object* canvas = &overlay;
    while (!canvas->Get<Canvas>()) canvas = canvas->Parent();
    return *canvas;
}

}  // namespace

void PanCamera::Open(Rect roam, Vec2 target) {
    // Room for the top and the bottom row of badges to come out from under the overlays.
    for (const Object* overlay : overlays) {
        const Rect canvas = CanvasOf(*overlay).WorldRect();
        const Rect drawn = overlay->WorldRect();
        if (drawn.Center().y > canvas.Center().y) {
            roam.max.y = std::max(roam.max.y, roam.max.y + canvas.max.y - drawn.min.y);
        } else {
            roam.min.y = std::min(roam.min.y, roam.min.y - (drawn.max.y - canvas.min.y));
        }
    }
    bounds = roam;
    SetPosition(Confine({roam.Center().x, roam.min.y}));
    opening = Tween::Move(*this, Settle(target), OPENING_SECONDS);
}

void PanCamera::Follow(Vec2 target, bool settle) {
    if (opening.IsRunning() || dragging) return;
    following.Kill();
    following = Tween::Move(*this, settle ? Settle(target) : Confine(target), FOLLOW_SECONDS);
}

Vec2 PanCamera::Settle(Vec2 target) const {
    const Vec2 nearest = Confine(target);
    for (float reach = 0; reach <= SETTLE_REACH; reach += SETTLE_STEP) {
        for (const float way : {-1.f, 1.f}) {
            const Vec2 center = Confine(nearest + Vec2(0, way * reach));
            if (ShowsWellFrom(center, target)) return center;
        }
    }
    Log("No view near {},{} shows every badge whole", target.x, target.y);
    return nearest;
}

std::vector<Rect> PanCamera::BandsAround(Vec2 center) const {
    // The overlays ride with the view, each at its place from the middle of its canvas. The map
    // shows around them: the bar stands clear of the foot and of the sides.
    std::vector<Rect> bands;
    for (const Object* overlay : overlays) {
        const Vec2 shift = center - CanvasOf(*overlay).WorldRect().Center();
        bands.push_back({overlay->WorldRect().min + shift, overlay->WorldRect().max + shift});
    }
    return bands;
}

bool PanCamera::ShowsWellFrom(Vec2 center, Vec2 target) const {
    const Rect seen = Rect::Around(center, Camera::View().Size());
    const std::vector<Rect> bands = BandsAround(center);
    const auto underNone = [&](const Rect& rect) {
        return std::ranges::none_of(bands, [&](const Rect& band) { return band.Overlaps(rect); });
    };
    const Rect room = Rect::Around(target, {0, 2 * TARGET_ROOM});
    if (!Inside(room, seen) || !underNone(room)) return false;

    // Every badge in sight is whole: none is cut by an edge, nor partly behind the interface.
    // A badge is out of sight off the screen, or where an overlay hides all that the screen
    // shows of it.
    return std::ranges::all_of(MapLoader::checkpoints, [&](const MapTile* checkpoint) {
        const Rect badge = checkpoint->BadgeBounds();
        if (!badge.Overlaps(seen)) return true;
        const Rect shown{glm::max(badge.min, seen.min), glm::min(badge.max, seen.max)};
        if (std::ranges::any_of(bands, [&](const Rect& band) { return Inside(shown, band); }))
            return true;
        return Inside(badge, seen) && underNone(badge);
    });
}

Vec2 PanCamera::Confine(Vec2 position) const {
    const Vec2 play = glm::max((bounds.Size() - Camera::View().Size()) / 2.f, Vec2(0));
    return glm::clamp(position, bounds.Center() - play, bounds.Center() + play);
}

void PanCamera::OnFrame() {
    const Vec2 touch = Pointer::Viewport();
    if (Pointer::WentDown()) {
        dragging = true;
        lastTouch = touch;
    }
    dragging = dragging && camEnabled && Pointer::IsHeld();
    if (dragging) Pan((lastTouch - touch) * Camera::View().Size());
    if (camEnabled) Pan({0, Pointer::Wheel() * UNITS_PER_NOTCH});
    // As the recognizer does, the drag passes over a position that is not finite.
    if (IsFinite(touch)) lastTouch = touch;
}

void PanCamera::Pan(Vec2 offset) {
    // Such an offset would leave the camera nowhere, and every button out of reach.
    if (offset == Vec2(0) || !IsFinite(offset)) return;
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
