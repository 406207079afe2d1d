/*
 * Walks the scene tree from its roots, gathers the active layered components with inherited
 * transform, opacity, clip and group, and sorts them back to front. The sort is stable, so on
 * equal layer and order a parent stays behind its children.
 */
#include "platform/graphics/stack.h"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/scene/scene.h"

namespace rune {
namespace {

/// What an object takes over from those above it.
struct Inherited {
    Transform toWorld;
    float opacity = 1;
    std::optional<Rect> clip;
    const Layered* group = nullptr;
};

Rect Intersection(const Rect& a, const std::optional<Rect>& b) {
    return b ? Rect{glm::max(a.min, b->min), glm::min(a.max, b->max)} : a;
}

// Takes `here` by value, so what an object adds reaches its children but not its siblings. The
// nearest group wins.
void Collect(const Object& object, Inherited here, std::vector<StackEntry>& stack) {
    if (!object.IsActive()) return;
    here.toWorld = here.toWorld * object.ToParentAsDrawn();
    here.opacity *= object.opacity;
    if (const auto* group = object.Get<SortingGroup>()) here.group = group;
    if (object.Get<Mask>()) {
        // The clip is an upright box around the rectangle, even for a turned object, and nested
        // masks narrow it.
        here.clip = Intersection(here.toWorld.Bounds(object.LocalRect()), here.clip);
    }

    for (const auto& component : object.Components()) {
        auto* layered = dynamic_cast<Layered*>(component.get());
        if (!layered || !layered->IsActive()) continue;
        const Layered& place = here.group ? *here.group : *layered;
        stack.push_back(
            {layered, here.toWorld, here.opacity, here.clip, place.LayerRank(), place.order});
    }
    for (const Object* child : object.Children()) Collect(*child, here, stack);
}

}  // namespace

void CollectStack(std::vector<StackEntry>& stack) {
    stack.clear();
    for (const Object* root : Scene::Roots()) Collect(*root, {}, stack);
    std::ranges::stable_sort(
        stack, {}, [](const StackEntry& entry) { return std::pair(entry.layer, entry.order); });
}

}  // namespace rune
