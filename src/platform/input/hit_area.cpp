/*
 * Finds the area under the pointer and turns the pointer's state into hook calls on the components
 * of that area's object. Dispatch chooses a target when the pointer goes down and keeps it in
 * `pressed`. Drags and the release then reach that area even outside its rectangle, unless
 * TakeOverPress names another.
 */
#include "platform/input/hit_area.h"

#include <utility>

#include "platform/graphics/stack.h"
#include "platform/input/pointer.h"

namespace rune {
namespace {

Handle<HitArea> pressed;
Vec2 lastViewport{0};

}  // namespace

HitArea* HitArea::At(Vec2 world) {
    static std::vector<StackEntry> stack;
    CollectStack(stack);
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
        auto* area = dynamic_cast<HitArea*>(entry->component);
        if (area && area->Contains(world) && (!entry->clip || entry->clip->Contains(world))) {
            return area;
        }
    }
    return nullptr;
}

HitArea* HitArea::Pressed() {
    return pressed;
}

void HitArea::TakeOverPress() {
    const HitArea* other = std::exchange(pressed, this);
    if (other && other != this) other->Send(&Component::OnPointerUp);
}

bool HitArea::Contains(Vec2 world) const {
    const Transform toWorld = GetObject().ToWorld();
    const Rect area = Rect::Around({0, 0}, GetObject().Size() + 2 * padding);
    // An object scaled to nothing has no inverse, so it takes no press.
    return toWorld.Determinant() != 0 && area.Contains(toWorld.Inverse(world));
}

void HitArea::Dispatch() {
    const bool moved = std::exchange(lastViewport, Pointer::Viewport()) != Pointer::Viewport();
    if (Pointer::WentDown()) {
        pressed = At(Pointer::World());
        if (pressed) pressed->Send(&Component::OnPointerDown);
    } else if (!Pointer::IsHeld() && !Pointer::WentUp()) {
        // Cleared a frame after the release, so Pressed still answers in the frame of OnPointerUp.
        pressed = nullptr;
    } else if (pressed && moved) {
        pressed->Send(&Component::OnPointerDrag);
    }
    if (pressed && Pointer::WentUp()) pressed->Send(&Component::OnPointerUp);
}

void HitArea::Send(void (Component::*hook)()) const {
    const auto& components = GetObject().Components();
    // Indexed, with the size read afresh, because a hook may add a component and reallocate the
    // vector.
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->IsActive()) (*components[i].*hook)();
    }
}

}  // namespace rune
