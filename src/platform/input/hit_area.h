#pragma once

#include "platform/graphics/graphic.h"

namespace rune {

/// Takes the presses inside its object's rectangle, unless another lies over it, and passes them to
/// the pointer hooks of its object's components. On its own it is a panel that blocks.
class HitArea : public Layered {
public:
    /// Reaches this much further than the rectangle on every side.
    float padding = 0;

    /// The topmost at a point of the world, or null.
    static HitArea* At(Vec2 world);
    /// The one that took the press now held or just released, or null.
    static HitArea* Pressed();
    /// Gives the rest of the press to this one. The other gets OnPointerUp, no longer Pressed.
    void TakeOverPress();

    bool Contains(Vec2 world) const;

    /// Calls the pointer hooks for this frame.
    static void Dispatch();

private:
    void Send(void (Component::*hook)()) const;
};

}  // namespace rune
