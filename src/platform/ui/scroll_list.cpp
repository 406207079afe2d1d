/*
 * Moves the content by one clamped number, `scroll`, which dragging, gliding, the wheel and Reveal
 * change through ScrollTo. Each frame OnFrame either follows a press held inside the list or lets
 * the leftover speed run down. FollowPointer blends the pointer's steps into that speed, which
 * becomes the fling on release.
 */
#include "platform/ui/scroll_list.h"

#include <algorithm>

#include "platform/input/pointer.h"

namespace rune {
namespace {

constexpr float DRAG_THRESHOLD = 8;
constexpr float WHEEL_SPEED = 5;
/// The share of a fling's speed that is left after a frame.
constexpr float GLIDE = 0.93f;
constexpr float SLOWEST = 0.05f;

}  // namespace

float ScrollList::MaxScroll() const {
    const Vec2 spare = content->Size() - GetObject().Size();
    return std::max(0.f, horizontal ? spare.x : spare.y);
}

void ScrollList::ScrollTo(float units) {
    scroll = std::clamp(units, 0.f, MaxScroll());
    const Vec2 spare = content->Size() - GetObject().Size();
    if (horizontal) {
        content->localPosition.x = spare.x / 2 - scroll;
    } else {
        // At scroll 0 the top edges meet: content 1000 high in a list of 400 has 600 spare and
        // sits at y -300.
        content->localPosition.y = scroll - spare.y / 2;
    }
}

void ScrollList::Reveal(const Object& item) {
    // Puts the content where `scroll` says first, since the item's position is measured through
    // it.
    ScrollTo(scroll);
    ScrollTo(scroll - Along(item.Position()));
    speed = 0;
}

void ScrollList::OnFrame() {
    if (Pointer::IsHeld() && IsInside(Pressed())) {
        FollowPointer();
    } else {
        dragging = false;
        speed = std::abs(speed) > SLOWEST ? speed * GLIDE : 0;
        if (Pointer::Wheel() != 0 && IsInside(At(Pointer::World())))
            speed -= Pointer::Wheel() * WHEEL_SPEED;
        ScrollTo(scroll + speed);
    }
}

float ScrollList::Along(Vec2 world) const {
    const Vec2 local = GetObject().ToWorld().Inverse(world);
    return horizontal ? -local.x : local.y;
}

bool ScrollList::IsInside(const HitArea* area) const {
    return area && area->GetObject().GetInParents<ScrollList>() == this;
}

void ScrollList::FollowPointer() {
    const float pointer = Along(Pointer::World());
    if (Pointer::WentDown()) {
        lastPointer = pointer;
        speed = 0;
    }
    // `lastPointer` stays at the press until the threshold is passed, so the drag then catches up
    // the whole way.
    if (!dragging && std::abs(pointer - lastPointer) < DRAG_THRESHOLD) return;

    dragging = true;
    TakeOverPress();
    speed = Lerp(speed, pointer - lastPointer, 0.5f);
    ScrollTo(scroll + pointer - lastPointer);
    lastPointer = pointer;
}

}  // namespace rune
