#pragma once

#include <string_view>

#include "level/editor/path.h"
#include "level/editor/shape.h"

namespace rune::PellmarEditor {

/// A named grid of tiles, row after row.
struct TileLayer {
    struct Tile {
        std::optional<std::string> tile;  ///< Absent in an empty cell.
        int offsetX = 0;
        int offsetY = 0;
        bool flip = false;
        int rotation = 0;
        std::optional<Properties> properties;
    };

    std::string layerName;
    std::vector<Tile> tiles = std::vector<Tile>(1);
};

/// A level file in memory. Its records refer to each other by index, so any copy is a deep one.
struct Level {
    /// Far beyond any real level, and small enough that a hostile one costs little.
    static constexpr std::size_t MAX_FILE_BYTES = 4 << 20;

    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    std::vector<TileLayer> tileLayers;
    std::vector<PathLayer> pathLayers;
    std::vector<ShapeLayer> shapeLayers;
    Properties properties;

    int Columns() const { return maxX - minX + 1; }
    int Rows() const { return maxY - minY + 1; }
    bool IsValidLocation(int x, int y) const {
        return x >= minX && x <= maxX && y >= minY && y <= maxY;
    }
    int GetLocationIndex(int x, int y) const { return (x - minX) + Columns() * (y - minY); }

    // Each gives null when there is no such thing.
    const TileLayer::Tile* GetTile(int x, int y, int layer) const;
    const TileLayer* TileLayerByName(std::string_view name) const;
    const PathLayer* PathLayerByName(std::string_view name) const;
    const ShapeLayer* ShapeLayerByName(std::string_view name) const;
    const ShapeLayer* ShapeLayerContainingShape(const Shape& shape) const;
    const PropertyValue* Property(std::string_view name) const;
    int GetLevelPropertyWithDefault(std::string_view name, int defaultValue) const;

    /// Whatever they are given, these return a sound level or throw FormatError.
    static Level UnserializeFromBytes(std::string_view bytes,
                                      const ShapeMaterials* materials = nullptr);
    static Level UnserializeFromJson(std::string_view json,
                                     const ShapeMaterials* materials = nullptr);
    std::string SerializeToBytes();
    std::string SerializeToJson();

    /// Checks what was read, and derives what files do not store.
    void PostprocessAfterUnserialize(const ShapeMaterials* materials);
    void PrepareForSerialize();
};

}  // namespace rune::PellmarEditor
