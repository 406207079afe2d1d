#pragma once

#include <string>
#include <string_view>

#include "level/editor/level.h"
#include "platform/core/resources.h"

namespace rune {

/// The names that the map's file uses. The checkpoint map's loader takes them as its own.
struct MapFileNames {
    static constexpr std::string_view CHECKPOINT_ID_ATTR = "checkpoint_id";
};

/// A map that the cart cannot drive. It keeps where the fault lies, so that the compiler can point
/// at its line. The message begins with the file's name.
struct MapError : ResourceError {
    enum class PART { ROAD, TILES };

    MapError(PART part, std::string reason, int index = -1);

    PART part;
    std::string reason;  ///< Without the file's name.
    int index;           ///< The road's node or the row of tiles at fault; -1 for the whole.
};

/// The campaign map's file, "map": its tiles, its checkpoints and the cart's road.
namespace MapFile {

/// How far from the origin the road may run, either way, and how long it may be. The cart
/// measures its way along the road in floats, which below 2^21 lie at most 1/8 of a unit apart, so
/// that its step of 350/60 units a frame is kept to 1/16 of a unit. Past 2^27 (about 1.3e8) they
/// lie 16 apart, and the step rounds away: the cart would stand where it was. The packaged map's
/// road is 2,944 units long, within 1,248 of the origin.
inline constexpr float MOST_REACH = 1 << 20;
inline constexpr float MOST_LENGTH = 2 * MOST_REACH;

/// Decodes a map, and Checks it. Throws ResourceError that begins with the file's name.
PellmarEditor::Level Read(std::string_view bytes);
/// That the cart can drive it: a road of two nodes or more in the path layer "paths", whose points
/// and corners are finite and within reach, and no longer than MOST_LENGTH; and a checkpoint at
/// least, each for a campaign slot, numbered in the order that the map is laid out (row by row
/// from row 0, each from column 0) from 0 on, since the slot is the checkpoint's place in that
/// order. Throws MapError.
void Check(const PellmarEditor::Level& map);
/// The slot of a checkpoint tile; -1 for scenery.
int CheckpointIdOf(const PellmarEditor::TileLayer::Tile* cell);
/// The cart's road.
const PellmarEditor::Path& RoadOf(const PellmarEditor::Level& map);

}  // namespace MapFile
}  // namespace rune
