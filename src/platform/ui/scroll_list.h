#pragma once

#include "platform/input/hit_area.h"

namespace rune {

/// Lets the player drag, fling or wheel a large child through its object's rectangle; add a Mask to
/// cut it off there. A drag that starts on a button inside scrolls instead of clicking.
class ScrollList : public HitArea {
public:
    /// A child anchored in the middle, whose size is that of all that there is to see.
    Handle<Object> content;
    bool horizontal = false;

    /// Units from the top, or from the left.
    float Scroll() const { return scroll; }
    float MaxScroll() const;
    void ScrollTo(float units);
    /// Centres an object below `content`, as far as the ends allow.
    void Reveal(const Object& item);

    void OnActivated() override { ScrollTo(scroll); }
    void OnFrame() override;

private:
    /// The coordinate of a world point that grows towards the start of the list.
    float Along(Vec2 world) const;
    bool IsInside(const HitArea* area) const;
    void FollowPointer();

    float scroll = 0;
    float speed = 0;
    float lastPointer = 0;
    bool dragging = false;
};

}  // namespace rune
