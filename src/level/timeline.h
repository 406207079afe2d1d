#pragma once

#include <span>
#include <string_view>

#include "level/level_keyframe.h"

namespace rune {

/// Builds keyframes from columns of tiles, left to right.
class Timeline {
public:
    /// Tile names from row 0 upward; an empty name is an empty cell.
    using Column = std::span<const std::string_view>;

    std::vector<LevelKeyframe> keyframes;
    int markedKeyframe = -1;
    int rewindKeyframe = -1;

    void ProcessKeyframeNew(Column column);
    /// Offers each balloon of the tile at row `y` on its own, outside any set. Gives the rows read.
    static int ProcessBalloon(Column column, int y, RandomDistribution<BALLOON_DEF>& balloons);
    /// A carrier pushes each of its balloons out of every other one, a cost that grows with the
    /// square of their number. No packaged set holds more than four.
    static constexpr int MOST_BALLOONS_IN_A_SET = 8;
    /// A grid spawns three elements a row in one tick, each row further above the view. No
    /// packaged grid has more than two rows.
    static constexpr int MOST_GRID_ROWS = 4;
    /// A princess wears her locks where her carrier has room for them.
    static constexpr std::size_t MOST_LOCKS = 3;
    /// Each rune of a sausage is a shape of its own that the game moves and draws, and its
    /// column grows 30 units a rune. No packaged set bears more than four.
    static constexpr int MOST_RUNES_IN_A_SET = 16;
    /// A sausage read with no shapes shows these.
    static constexpr int DEFAULT_SAUSAGE_RUNES = 4;

    /// A plain balloon bears one rune; a sausage, each of its shapes.
    static int RunesOf(const BALLOON_DEF& balloon);
    /// The most that one draw of the set can bear.
    static int RunesOf(const GROUP_DEF& set);

    /// Throws PellmarEditor::FormatError for a keyframe that the spawner could not play, or would
    /// play short of what it offers.
    static void CheckKeyframe(const LevelKeyframe& keyframe);

private:
    /// Names the first element on offer that lacks a balloon set it draws from, since the spawner
    /// could draw no balloons for it.
    static void CheckBalloonSets(const LevelKeyframe& keyframe);
    /// Refuses a set, its runes or a grid too large to play at frame rate.
    static void CheckSize(const LevelKeyframe& keyframe);
    /// Refuses a princess who may draw more than MOST_LOCKS locks.
    static void CheckLocks(const LevelKeyframe& keyframe);

    void ReadStructure(std::string_view tile, LevelKeyframe& keyframe);

    static inline int staticKeyframeGroupID = 1;
    int currentKeyframeGroupID = 0;
};

}  // namespace rune
