#include "level/map_file.h"

#include <cmath>

#include <fmt/core.h>

#include "platform/core/resources.h"
#include "player/save_data.h"

namespace rune::MapFile {
namespace {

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
        if (!WithinReach(node.Position()))
            throw ResourceError(fmt::format("map: node {} of its road lies out of reach", i));
        const auto& arc = node.arc;
        if (!std::isfinite(node.arcLength) ||
            (arc && !WithinReach(arc->circleCenter, arc->circleRadius)))
            throw ResourceError(
                fmt::format("map: the corner at node {} of its road is out of reach", i));
    }
}

void CheckRoad(const PellmarEditor::Level& map) {
    const PellmarEditor::PathLayer* layer = map.PathLayerByName(ROAD_LAYER);
    if (!layer || layer->paths.empty()) throw ResourceError("map: it has no road");
    // The cart's queries walk the road's edges.
    if (layer->paths.front().nodes.size() < 2)
        throw ResourceError("map: its road needs two nodes or more");
    CheckReach(layer->paths.front());
}

void CheckCheckpoints(const PellmarEditor::Level& map) {
    int checkpoints = 0;
    for (int row = 0; row < map.Rows(); ++row) {
        for (int column = 0; column < map.Columns(); ++column) {
            const int id = CheckpointIdOf(map.GetTile(column, row, 0));
            if (id == -1) continue;
            if (id < 0 || id >= SaveData::LEVEL_COUNT)
                throw ResourceError(fmt::format("map: no campaign level has checkpoint {}", id));
            ++checkpoints;
        }
    }
    if (checkpoints == 0) throw ResourceError("map: it has no checkpoint");
}

}  // namespace

PellmarEditor::Level Read(std::string_view bytes) {
    PellmarEditor::Level map;
    try {
        map = PellmarEditor::Level::UnserializeFromBytes(bytes);
    } catch (const PellmarEditor::FormatError& error) {
        throw ResourceError(fmt::format("map is damaged: {}", error.what()));
    }
    CheckRoad(map);
    CheckCheckpoints(map);
    return map;
}

int CheckpointIdOf(const PellmarEditor::TileLayer::Tile* cell) {
    if (!cell || !cell->tile || !cell->properties) return -1;
    const auto found = cell->properties->find(MapFileNames::CHECKPOINT_ID_ATTR);
    return found == cell->properties->end() ? -1 : found->second.i;
}

const PellmarEditor::Path& RoadOf(const PellmarEditor::Level& map) {
    return map.PathLayerByName(ROAD_LAYER)->paths.front();
}

}  // namespace rune::MapFile
