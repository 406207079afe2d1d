#include "level/map_file.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "player/save_data.h"

namespace rune {

MapError::MapError(PART part, std::string reason, int index)
    : ResourceError("map: " + reason), part(part), reason(std::move(reason)), index(index) {}

namespace MapFile {
namespace {

using PART = MapError::PART;

constexpr std::string_view ROAD_LAYER = "paths";

/// Whether the square of half-side `radius` around `centre` lies within reach; never for a value
/// that is not finite.
bool WithinReach(Vec2 centre, float radius = 0) {
    return std::abs(centre.x) + radius <= MOST_REACH && std::abs(centre.y) + radius <= MOST_REACH;
}

/// The cart stands on the straight pieces between nodes and on the circles of the corners.
void CheckReach(const PellmarEditor::Path& road) {
    for (std::size_t i = 0; i < road.nodes.size(); ++i) {
        const PellmarEditor::Path::Node& node = road.nodes[i];
        const int index = static_cast<int>(i);
        if (!WithinReach(node.Position()))
            throw MapError(PART::ROAD, fmt::format("node {} of its road lies out of reach", i),
                           index);
        const auto& arc = node.arc;
        if (!std::isfinite(node.arcLength) ||
            (arc && !WithinReach(arc->circleCenter, arc->circleRadius)))
            throw MapError(PART::ROAD,
                           fmt::format("the corner at node {} of its road is out of reach", i),
                           index);
    }
    // The cart measures its way along the straight pieces.
    if (!(road.length <= MOST_LENGTH))
        throw MapError(PART::ROAD, fmt::format("its road is longer than {} units", MOST_LENGTH));
}

void CheckRoad(const PellmarEditor::Level& map) {
    const PellmarEditor::PathLayer* layer = map.PathLayerByName(ROAD_LAYER);
    if (!layer || layer->paths.empty()) throw MapError(PART::ROAD, "it has no road");
    // The cart's queries walk the road's edges.
    if (layer->paths.front().nodes.size() < 2)
        throw MapError(PART::ROAD, "its road needs two nodes or more");
    CheckReach(layer->paths.front());
}

/// The slots of the checkpoints in the order that the map lays them out, each with its row.
std::vector<std::pair<int, int>> SlotsOfCheckpoints(const PellmarEditor::Level& map) {
    std::vector<std::pair<int, int>> slots;
    for (int row = 0; row < map.Rows(); ++row) {
        for (int column = 0; column < map.Columns(); ++column) {
            const int id = CheckpointIdOf(map.GetTile(column, row, 0));
            if (id == -1) continue;
            if (id < 0 || id >= SaveData::LEVEL_COUNT)
                throw MapError(PART::TILES, fmt::format("no campaign level has checkpoint {}", id),
                               row);
            slots.emplace_back(id, row);
        }
    }
    return slots;
}

void CheckCheckpoints(const PellmarEditor::Level& map) {
    const std::vector<std::pair<int, int>> slots = SlotsOfCheckpoints(map);
    if (slots.empty()) throw MapError(PART::TILES, "it has no checkpoint");
    // The map finds a checkpoint's place on the road, its badge and its camera by its slot.
    const auto has = [&](int id) {
        return std::ranges::count(slots, id, &std::pair<int, int>::first);
    };
    for (int place = 0; place < std::ssize(slots); ++place) {
        const auto [id, row] = slots[place];
        if (id == place) continue;
        if (has(id) > 1)
            throw MapError(PART::TILES, fmt::format("it has checkpoint {} twice", id), row);
        if (has(place) == 0)
            throw MapError(PART::TILES, fmt::format("checkpoint {} is missing", place), row);
        throw MapError(PART::TILES,
                       fmt::format("checkpoint {} comes before checkpoint {}", id, place), row);
    }
}

}  // namespace

PellmarEditor::Level Read(std::string_view bytes) {
    PellmarEditor::Level map;
    try {
        map = PellmarEditor::Level::UnserializeFromBytes(bytes);
    } catch (const PellmarEditor::FormatError& error) {
        throw ResourceError(fmt::format("map is damaged: {}", error.what()));
    }
    Check(map);
    return map;
}

void Check(const PellmarEditor::Level& map) {
    CheckRoad(map);
    CheckCheckpoints(map);
}

int CheckpointIdOf(const PellmarEditor::TileLayer::Tile* cell) {
    if (!cell || !cell->tile || !cell->properties) return -1;
    const auto found = cell->properties->find(MapFileNames::CHECKPOINT_ID_ATTR);
    return found == cell->properties->end() ? -1 : found->second.i;
}

const PellmarEditor::Path& RoadOf(const PellmarEditor::Level& map) {
    return map.PathLayerByName(ROAD_LAYER)->paths.front();
}

}  // namespace MapFile
}  // namespace rune
