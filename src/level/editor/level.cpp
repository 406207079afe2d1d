/*
 * Looks things up in a loaded level and does the work that surrounds reading and writing one.
 * After a read, PostprocessAfterUnserialize checks the grid bounds before anything else, then
 * prepares paths and shapes and checks the entities; before a write, PrepareForSerialize readies
 * paths and entity indices. The lookups return pointers into the level's own containers, so
 * changing those can leave the pointers dangling.
 */
#include "level/editor/level.h"

#include <algorithm>
#include <cstdint>

namespace rune::PellmarEditor {
namespace {

// Readers walk every cell that the bounds claim, stored or not.
constexpr std::int64_t MAX_SIDE = 2048;
constexpr std::int64_t MAX_CELLS = 1 << 16;

void CheckBounds(const Level& level) {
    // Widened to 64 bits because the difference of two ints can overflow an int. Both ends count,
    // so equal bounds make one column.
    const std::int64_t columns = std::int64_t{level.maxX} - level.minX + 1;
    const std::int64_t rows = std::int64_t{level.maxY} - level.minY + 1;
    if (columns < 1 || rows < 1) throw FormatError("the grid ends before it starts");
    // The sides are tested first, so the product cannot overflow. A grid of 2048 by 32 has exactly
    // 65,536 cells and passes; 2048 by 33 does not.
    if (columns > MAX_SIDE || rows > MAX_SIDE || columns * rows > MAX_CELLS)
        throw FormatError("the grid is too large");
}

template <class Layer>
const Layer* Named(const std::vector<Layer>& layers, std::string_view name) {
    const auto found = std::ranges::find(layers, name, &Layer::layerName);
    return found == layers.end() ? nullptr : &*found;
}

}  // namespace

const TileLayer::Tile* Level::GetTile(int x, int y, int layer) const {
    if (layer < 0 || layer >= std::ssize(tileLayers) || !IsValidLocation(x, y)) return nullptr;
    const auto& tiles = tileLayers[layer].tiles;
    const int index = GetLocationIndex(x, y);
    // A layer may store fewer tiles than the grid has cells, and the missing ones give null.
    return index < std::ssize(tiles) ? &tiles[index] : nullptr;
}

const TileLayer* Level::TileLayerByName(std::string_view name) const {
    return Named(tileLayers, name);
}

const PathLayer* Level::PathLayerByName(std::string_view name) const {
    return Named(pathLayers, name);
}

const ShapeLayer* Level::ShapeLayerByName(std::string_view name) const {
    return Named(shapeLayers, name);
}

const ShapeLayer* Level::ShapeLayerContainingShape(const Shape& shape) const {
    for (const ShapeLayer& layer : shapeLayers) {
        // Compares addresses, not contents, so a copy of a shape is not found.
        if (std::ranges::any_of(layer.shapes, [&](const Shape& own) { return &own == &shape; }))
            return &layer;
    }
    return nullptr;
}

const PropertyValue* Level::Property(std::string_view name) const {
    const auto found = properties.find(name);
    return found == properties.end() ? nullptr : &found->second;
}

int Level::GetLevelPropertyWithDefault(std::string_view name, int defaultValue) const {
    const PropertyValue* value = Property(name);
    return value ? value->i : defaultValue;
}

void Level::PostprocessAfterUnserialize(const ShapeMaterials* materials) {
    CheckBounds(*this);
    for (PathLayer& layer : pathLayers) {
        for (Path& path : layer.paths) path.Recalculate();
    }
    for (ShapeLayer& layer : shapeLayers) {
        for (Shape& shape : layer.shapes) {
            // A name that the map lacks leaves the shape's material as it was and is no error.
            if (materials && materials->contains(shape.materialName))
                shape.material = materials->at(shape.materialName);
            shape.ProcessAfterUnserialize();
        }
        for (const Entity& entity : layer.entities)
            layer.ShapeOf(entity);  // Throws for a stray one.
    }
}

void Level::PrepareForSerialize() {
    for (PathLayer& layer : pathLayers) {
        for (Path& path : layer.paths) path.ProcessBeforeSerialize();
    }
    for (ShapeLayer& layer : shapeLayers) {
        for (Entity& entity : layer.entities) {
            if (!layer.ShapeOf(entity)) entity.shapeIndex = -1;
        }
    }
}

}  // namespace rune::PellmarEditor
