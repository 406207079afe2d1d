/*
 * Holds the list of sorting layers and gives layered components their place in it. A component
 * stores a layer's index rather than its name, so the layers should be defined before components
 * are created: a later change leaves the stored numbers as they are.
 */
#include "platform/graphics/graphic.h"

#include <algorithm>
#include <stdexcept>

namespace rune {
namespace {

std::vector<std::string> layerNames{"Default"};
int defaultLayer = 0;

}  // namespace

int SortingLayerRank(std::string_view name) {
    const auto found = std::ranges::find(layerNames, name);
    if (found == layerNames.end()) throw std::logic_error("no sorting layer " + std::string(name));
    return static_cast<int>(found - layerNames.begin());
}

void DefineSortingLayers(std::initializer_list<std::string_view> names) {
    layerNames = std::vector<std::string>(names.begin(), names.end());
    // Throws if "Default" is not among the names, though the new list is already in place by then.
    defaultLayer = SortingLayerRank("Default");
}

void SetLayerOfAll(Object& object, std::string_view layerName) {
    for (const auto& component : object.Components()) {
        if (auto* layered = dynamic_cast<Layered*>(component.get())) layered->SetLayer(layerName);
    }
    // Goes down the whole tree, nested sorting groups included.
    for (Object* child : object.Children()) SetLayerOfAll(*child, layerName);
}

Layered::Layered() : layer(defaultLayer) {}

void Layered::SetLayer(std::string_view name) {
    layer = SortingLayerRank(name);
}

std::string_view Layered::LayerName() const {
    return layerNames[layer];
}

}  // namespace rune
