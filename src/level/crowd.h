#pragma once

#include "level/level.h"
#include "level/run_state.h"
#include "level/timeline.h"

namespace rune {

/// What a level's timeline can keep in the air at the slowest settings a player can choose. A
/// tick spawns a grid, if its column has one, and then its column and every column that the
/// batch chains to; each carrier stays in the air for as long as it takes to fall from where it
/// was let go to where it is taken away, at its slowest speed and the level's slowest gravity.
/// So many ticks come in that time, each bringing the carrier and the runes it bears again.
class Crowd : SpawnPlaces, SpawnerThrows {
public:
    /// Where one that nobody popped is taken away, below the floor.
    static constexpr float GONE_Y = -425;
    /// Carriers and the runes they bear. The largest level that loads keeps about this many in
    /// the air at the slowest speed setting (140 carriers and 2,240 runes on 1,120 balloons), which
    /// the game plays in under 1 ms a frame undrawn and draws in under twice what the packaged
    /// time attack takes at that setting; at 9,000 it took four times as much to draw. The
    /// packaged levels keep no more than 2,207 (incoming, whose spawners throw as they hang).
    static constexpr double MOST_IN_THE_AIR = 3000;

    /// One tick: what it spawns and what that keeps in the air.
    struct Tick {
        int carriers = 0;
        int runes = 0;
        double inTheAir = 0;
    };

    explicit Crowd(const LevelSettings& settings, const Timeline& timeline);

    /// The tick that starts at keyframe `start`, at its worst: whatever a keyframe group could
    /// draw, and never a rare element held back.
    Tick From(int start) const;
    /// The worst tick of the timeline, and the keyframe it starts at; or the first that is past
    /// MOST_IN_THE_AIR.
    std::pair<Tick, int> Worst() const;

    /// Throws ColumnError at the column whose tick keeps more than MOST_IN_THE_AIR in the air.
    static void Check(const LevelSettings& settings, const Timeline& timeline);

private:
    /// One visit of the spawner to a keyframe: what it may spawn and where it moves on to.
    struct Step {
        bool element = false;
        int carriers = 0;    ///< With its runes, the most of any member it may draw.
        int pieces = 0;      ///< Carriers and runes.
        double slowest = 0;  ///< Pieces over their speed multiplier, the most of any member.
        /// A spawner's pair of projectiles and their runes, over its speed multiplier and over
        /// its square: the slower it falls the more it throws, and the longer they fall.
        double throwing = 0;
        double throwingLong = 0;
        int group = 0;  ///< How far it extends a batch, from the keyframe it ends on.
        bool sameLine = false;
        int next = 0;
    };

    Step Visit(int index) const;
    double InTheAir(const Step& step, float height) const;

    const std::vector<LevelKeyframe>& keyframes;
    std::vector<Step> steps;
    double secondsPerTick;
    double fall;  ///< Units a second at the slowest gravity and speed setting.
};

}  // namespace rune
