#pragma once

#include <initializer_list>

#include "platform/core/color.h"
#include "platform/scene/object.h"

namespace rune {

class Painter;

/// Additive light: with premultiplied alpha it needs no change of blend mode, so it batches too.
enum class Blend { Normal, Additive };

/// Names the sorting layers, from the back to the front. One must be "Default".
void DefineSortingLayers(std::initializer_list<std::string_view> names);
/// A layer's place from the back, as the stack sorts by it. Throws for a layer that was not
/// defined.
int SortingLayerRank(std::string_view name);

/// A component with a place in the stack: by layer, then by order, then as it comes in the tree.
class Layered : public Component {
public:
    Layered();

    /// Throws for a layer that was not defined.
    void SetLayer(std::string_view name);
    void SetLayer(std::string_view name, int sortingOrder) {
        SetLayer(name);
        order = sortingOrder;
    }
    std::string_view LayerName() const;
    int LayerRank() const { return layer; }

    int order = 0;

private:
    int layer;
};

/// Moves every layered component on and below `object` to that layer.
void SetLayerOfAll(Object& object, std::string_view layerName);

/// Stacks everything on and below its object at its own place, in the order of the tree. A group
/// within a group keeps its own place.
class SortingGroup : public Layered {};

/// Something drawn. Hide it with SetEnabled(false).
class Graphic : public Layered {
public:
    /// `toWorld` is where the object is drawn; `tint` is `color` faded by the objects above.
    virtual void Draw(Painter& painter, const Transform& toWorld, Color tint) const = 0;

    Color color;
};

}  // namespace rune
