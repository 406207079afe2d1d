/*
 * Maps the pointer to a value and, each frame, the value to the anchors of the knob and the fill.
 */
#include "platform/ui/slider.h"

#include "platform/input/pointer.h"

namespace rune {

void Slider::OnFrameEnd() {
    const int axis = vertical ? 1 : 0;
    const float share = max > min ? Clamp01((value - min) / (max - min)) : 0;
    if (knob) knob->anchor[axis] = share;
    if (fill) {
        // At a share of 0.5 the fill is centred on 0.25 and spans 0 to 0.5.
        fill->anchor[axis] = share / 2;
        fill->stretch[axis] = share;
    }
}

void Slider::FollowPointer() {
    if (!interactable) return;
    const Vec2 within = GetObject().ToWorld().Inverse(Pointer::World()) / GetObject().Size() + 0.5f;
    const float wanted = Lerp(min, max, Clamp01(vertical ? within.y : within.x));
    if (wanted == value) return;
    value = wanted;
    if (onChanged) onChanged(value);
}

}  // namespace rune
