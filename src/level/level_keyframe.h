#pragma once

#include <memory>

#include "level/balloon_def.h"
#include "level/element.h"
#include "level/random_distribution.h"

namespace rune {

/// Several entries may hold one set: a set can still grow after it was first offered.
using GroupDistribution = RandomDistribution<std::shared_ptr<const GROUP_DEF>>;

/// One step of a timeline: what may spawn, where, how fast and under which balloons.
struct LevelKeyframe {
    RandomDistribution<ELEMENT> thingsToSpawnDistribution;
    RandomDistribution<LANE> lanesDistribution;
    RandomDistribution<float> speedMultiplierDistribution;
    GroupDistribution groupsDistribution;
    GroupDistribution secondaryGroupsDistribution;
    GroupDistribution tertiaryGroupsDistribution;

    LANE lane = LANE::NONE;
    float speedMultiplier = 1;
    int group = 0;  ///< How many further keyframes spawn in the same tick.
    bool sameLine = false;
    int stopSpawningIfMoreThan = -1;
    int dataValue = 0;        ///< The rows of a grid.
    int repetitionValue = 0;  ///< Extra chances in the draw of its keyframe group.
    bool grid = false;
    int keyframeGroupID = 0;  ///< Neighbours that share one other than 0 are alternatives.

    void PrepareDistributions() {
        thingsToSpawnDistribution.NormalizeDistribution();
        lanesDistribution.NormalizeDistribution();
        speedMultiplierDistribution.NormalizeDistribution();
        groupsDistribution.NormalizeDistribution();
        secondaryGroupsDistribution.NormalizeDistribution();
        tertiaryGroupsDistribution.NormalizeDistribution();
    }
};

}  // namespace rune
