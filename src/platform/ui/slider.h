#pragma once

#include "platform/input/hit_area.h"

namespace rune {

/// A value along its object's rectangle: dragged by the player or, disabled for that, a gauge.
class Slider : public HitArea {
public:
    float min = 0, max = 1;
    /// Setting it does not call `onChanged`.
    float value = 0;
    std::function<void(float)> onChanged;
    bool interactable = true;
    bool vertical = false;

    /// Children: the first is stretched from the low end to the value, the second anchored there.
    Handle<Object> fill, knob;

    void OnPointerDown() override { FollowPointer(); }
    void OnPointerDrag() override { FollowPointer(); }
    void OnFrameEnd() override;

private:
    void FollowPointer();
};

}  // namespace rune
