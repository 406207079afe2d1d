#pragma once

#include "platform/graphics/graphic.h"

namespace rune {

/// The root of an interface: its rectangle covers the screen wherever the camera goes. Its children
/// are stacked in the order of the tree.
class Canvas : public SortingGroup {
public:
    Vec2 referenceSize{320, 570};
    /// 0 keeps the reference width and 1 the reference height. Below 0, whichever shows it all.
    float match = -1;

    void OnActivated() override { CoverScreen(); }
    void OnStarted() override { CoverScreen(); }
    void OnFrameEnd() override { CoverScreen(); }
    void CoverScreen();
};

}  // namespace rune
