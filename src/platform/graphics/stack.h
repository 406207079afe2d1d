#pragma once

#include <optional>

#include "platform/graphics/graphic.h"

namespace rune {

/// Cuts what is drawn and pressed on and below its object to the object's rectangle.
class Mask : public Component {};

/// A layered component as it stands on screen just now.
struct StackEntry {
    Layered* component;
    Transform toWorld;
    float opacity;
    std::optional<Rect> clip;
    int layer;
    int order;
};

/// Fills `stack` with every active layered component of the scene, from the back to the front.
void CollectStack(std::vector<StackEntry>& stack);

}  // namespace rune
