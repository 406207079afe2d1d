#pragma once

#include <string_view>

#include "level/editor/level.h"

namespace rune {

/// The names that the map's file uses. The checkpoint map's loader takes them as its own.
struct MapFileNames {
    static constexpr std::string_view CHECKPOINT_ID_ATTR = "checkpoint_id";
};

/// The campaign map's file, "map": its tiles, its checkpoints and the cart's road.
namespace MapFile {

/// How far from the origin the road may run, either way. Far beyond any map, and near enough that
/// the distances along the road and to its nodes stay finite, and that a height on it still makes
/// a sorting order.
inline constexpr float MOST_REACH = 1e9f;

/// Decodes a map and checks that the cart can drive it: a road of two nodes or more in the
/// path layer "paths", whose points and corners are finite and near enough to be measured, and a
/// checkpoint at least, each for a campaign slot. Throws ResourceError that begins with the
/// file's name.
PellmarEditor::Level Read(std::string_view bytes);
/// The slot of a checkpoint tile; -1 for scenery.
int CheckpointIdOf(const PellmarEditor::TileLayer::Tile* cell);
/// The cart's road.
const PellmarEditor::Path& RoadOf(const PellmarEditor::Level& map);

}  // namespace MapFile
}  // namespace rune
