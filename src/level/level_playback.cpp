/*
 * Decides what the timeline spawns next and how fast the level runs at this moment.
 * GetElementToSpawn turns the keyframe at spawnIndex into a limit to wait for, an empty tick, or
 * an element drawn with its lane, speed and balloons. ProgressTimeline has to come after it, since
 * a group draw leaves spawnIndex on the group's last member. Spawn speed and gravity follow curves
 * placed by the run's clock or its spawn count.
 */
#include "level/level.h"
#include "level/run_state.h"
#include "level/tiles.h"
#include "player/save_data.h"

namespace rune {
namespace {

// The kills that must pass before a rare element comes again.
constexpr int ELITE_GAP = 2;
constexpr int TREAT_GAP = 10;
constexpr int VIAL_GAP = 40;

/// Keeps a ramp within what an int can hold.
constexpr float RAMP_LIMIT = 1e9f;

// The curve's value weighs the two ends: from 50 to 20 with a curve value of 0.5, the ramp gives
// 35. The clamp precedes the callers' casts, because converting a float beyond int's range is
// undefined.
float Ramp(const Curve& curve, float position, int start, int end) {
    const float value =
        Lerp(static_cast<float>(start), static_cast<float>(end), curve.Evaluate(position));
    return std::clamp(value, -RAMP_LIMIT, RAMP_LIMIT);
}

// Judges a keyframe by its first element alone, even when it offers several. Gaps count kills:
// with lastGolden at 10, a golden is held at 11 kills and free at 12. An empty keyframe is not
// held back, so it can win a group's draw.
bool IsHeldBack(const LevelKeyframe& keyframe) {
    if (keyframe.thingsToSpawnDistribution.IsEmpty()) return false;
    const auto within = [](int gap, int last) { return RunState::killCount - last < gap; };
    const auto noSpell = [] { return SpawnCounters::GetRandomSpell() == SPELL::NONE; };
    switch (keyframe.thingsToSpawnDistribution.GetValueAtIndex(0)) {
        case ELEMENT::GOLDEN:
        case ELEMENT::GOLDEN5: return within(ELITE_GAP, SpawnCounters::lastGolden);
        case ELEMENT::DARK: return within(ELITE_GAP, SpawnCounters::lastDark);
        case ELEMENT::THIEF:
        case ELEMENT::THIEF2: return within(TREAT_GAP, SpawnCounters::lastThief);
        case ELEMENT::FLOATING_SPELL_RANDOM:
            return noSpell() || within(TREAT_GAP, SpawnCounters::lastSpell);
        case ELEMENT::VIAL: return noSpell() || within(VIAL_GAP, SpawnCounters::lastVial);
        case ELEMENT::CHEST: return within(TREAT_GAP, SpawnCounters::lastChest);
        case ELEMENT::FAIRY: return RunState::fairiesCollected > 0;
        default: return false;
    }
}

std::vector<BALLOON_DEF> OneOfEachSlot(const GROUP_DEF& set) {
    std::vector<BALLOON_DEF> balloons;
    for (const GROUP_DEF::Slot& slot : set.elements) balloons.push_back(Random::Pick(slot));
    return balloons;
}

Level::SpawnElement DrawElement(const LevelKeyframe& keyframe) {
    using Tile = Tiles::Element;
    // The element drawn need not be the one spawned: the tile's spawnedAs decides that, and its
    // flags choose the balloon sets.
    const Tile& tile = *Tiles::FindElement(keyframe.thingsToSpawnDistribution.GetRandomValue());
    Level::SpawnElement info{
        .spawnSpeed = keyframe.speedMultiplier, .lane = keyframe.lane, .element = tile.spawnedAs};
    if (!keyframe.lanesDistribution.IsEmpty())
        info.lane = keyframe.lanesDistribution.GetRandomValue();
    if (!keyframe.speedMultiplierDistribution.IsEmpty()) {
        info.spawnSpeed = keyframe.speedMultiplierDistribution.GetRandomValue();
    }
    if (tile.sets & Tile::PRIMARY) {
        info.balloonsDefs = tile.sets & Tile::UNIQUE ? Level::GetUniqueBalloonsForElement(keyframe)
                                                     : Level::GetBalloonsForElement(keyframe);
    }
    if (tile.sets & Tile::SECONDARY)
        info.secondBalloonsDefs = Level::GetSecondaryBalloonsForElement(keyframe);
    if (tile.sets & Tile::TERTIARY)
        info.thirdBalloonsDefs = Level::GetTertiaryBalloonsForElement(keyframe);
    return info;
}

}  // namespace

// Outside classic mode this is the share of the clock gone by: 0.75 with 30 of 120 seconds left.
// Classic mode counts spawned elements, 5 of 10 giving 0.5, and passes 1 beyond its range.
float Level::RampPosition() const {
    const float position = levelObjective == OBJECTIVE::CLASSIC_MODE
                               ? static_cast<float>(RunState::totalElementsSpawned) /
                                     static_cast<float>(classicModeElementsSpawnRange)
                               : (Seconds() - RunState::timeLeft) / Seconds();
    // A ramp of no length is over before it starts.
    return std::isfinite(position) ? position : 1;
}

int Level::CurrentSpawnSpeed() const {
    return static_cast<int>(
        std::floor(Ramp(timelineSpeed, RampPosition(), spawnRateStartValue, spawnRateEndValue)));
}

int Level::CurrentGravity() const {
    return static_cast<int>(
        std::floor(Ramp(gravityOverTime, RampPosition(), gravityStartValue, gravityEndValue)));
}

// Truncates towards zero where CurrentGravity floors: -2.5 gives -2 here and -3 there.
int Level::GetGravityAtTime(float time) const {
    return static_cast<int>(Ramp(gravityOverTime, time, gravityStartValue, gravityEndValue));
}

Level::SpawnElement Level::GetElementToSpawn() {
    // The jump precedes the first Current(), so this tick already plays the marked keyframe.
    if (spawnIndex == rewindKeyframe && markedKeyframe != -1) spawnIndex = markedKeyframe;
    // A limit wins over elements in the same keyframe, and 0 is a real limit: wait until none is
    // live.
    if (Current().stopSpawningIfMoreThan != -1)
        return {.stopSpawning = Current().stopSpawningIfMoreThan};
    if (Current().thingsToSpawnDistribution.IsEmpty()) return {.emptyFrame = true};

    const LevelKeyframe& chosen = GetOneOfKeyframeGroup();
    if (chosen.thingsToSpawnDistribution.IsEmpty()) return {.emptyFrame = true};
    return DrawElement(chosen);
}

void Level::ProgressTimeline() {
    if (++spawnIndex >= KeyframesNumber()) spawnIndex = 0;
}

// Draws among the current keyframe and the neighbours after it that share its id. Each enters
// repetitionValue + 1 times, so values 0 and 2 give one and three entries of four. The walk moves
// spawnIndex, so getters that use Current() then read the group's last member, not the chosen one.
// An id of 0 stops after one keyframe.
const LevelKeyframe& Level::GetOneOfKeyframeGroup() {
    static const LevelKeyframe NOTHING;
    const int id = Current().keyframeGroupID;
    std::vector<const LevelKeyframe*> candidates;
    for (;; ++spawnIndex) {
        if (!IsHeldBack(Current()))
            candidates.insert(candidates.end(), Current().repetitionValue + 1, &Current());
        const int next = spawnIndex + 1;
        if (id == 0 || next == KeyframesNumber() || keyframes[next].keyframeGroupID != id) break;
    }
    return candidates.empty() ? NOTHING : *Random::Pick(candidates);
}

std::vector<BALLOON_DEF> Level::GetBalloonsForElement(const LevelKeyframe& keyframe) {
    return OneOfEachSlot(*keyframe.groupsDistribution.GetRandomValue());
}

// A slot with nothing new left is drawn from whole: with slots {A, B} and {A}, picking A first
// gives A twice.
std::vector<BALLOON_DEF> Level::GetUniqueBalloonsForElement(const LevelKeyframe& keyframe) {
    std::vector<BALLOON_DEF> balloons;
    const auto isTaken = [&](const BALLOON_DEF& balloon) {
        return std::ranges::find(balloons, balloon) != balloons.end();
    };
    for (const GROUP_DEF::Slot& slot : keyframe.groupsDistribution.GetRandomValue()->elements) {
        GROUP_DEF::Slot fresh = slot;
        std::erase_if(fresh, isTaken);
        balloons.push_back(Random::Pick(fresh.empty() ? slot : fresh));
    }
    return balloons;
}

std::vector<BALLOON_DEF> Level::GetSecondaryBalloonsForElement(const LevelKeyframe& keyframe) {
    return OneOfEachSlot(*keyframe.secondaryGroupsDistribution.GetRandomValue());
}

std::vector<BALLOON_DEF> Level::GetSecondaryBalloonsAtIndex(const LevelKeyframe& keyframe,
                                                            int index) {
    return OneOfEachSlot(*keyframe.secondaryGroupsDistribution.GetValueAtIndex(index));
}

std::vector<BALLOON_DEF> Level::GetTertiaryBalloonsForElement(const LevelKeyframe& keyframe) {
    return OneOfEachSlot(*keyframe.tertiaryGroupsDistribution.GetRandomValue());
}

}  // namespace rune
