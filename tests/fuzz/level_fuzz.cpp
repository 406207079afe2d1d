#include <cstdint>

#include "level/editor/level.h"
#include "level/level.h"
#include "level/map_file.h"
#include "level/run_state.h"
#include "platform/core/resources.h"
#include "player/save_data.h"

namespace rune {
namespace {

/// As many instructions as a long game asks for.
constexpr int SPAWN_STEPS = 400;
constexpr float MAP_TILE = 32;
constexpr int ROAD_SAMPLES = 50;

/// What the spawner asks of a level, with the kills climbing as they do in play.
void PlayTimeline(const PellmarEditor::Level& file) {
    Level level;
    level.Load(file);
    RunState::killCount = RunState::totalElementsSpawned = RunState::fairiesCollected = 0;
    RunState::timeLeft = level.levelTime * 60;
    for (int step = 0; step < SPAWN_STEPS; ++step) {
        level.CurrentSpawnSpeed();
        level.CurrentGravity();
        level.GetGravityAtTime(1);
        level.GetNumberOfExtraElementsToSpawn();
        level.IsGridElement();
        const Level::SpawnElement info = level.GetElementToSpawn();
        level.ProgressTimeline();
        if (!info.emptyFrame && info.stopSpawning == -1) ++RunState::totalElementsSpawned;
        RunState::killCount += step % 3;
        RunState::timeLeft -= 1;
    }
}

/// The cart goes where the road takes it, and a point out of reach strands the player.
void ExpectWithinReach(Vec2 point) {
    if (!(std::abs(point.x) <= MapFile::MOST_REACH && std::abs(point.y) <= MapFile::MOST_REACH))
        __builtin_trap();
}

/// What the checkpoint map and its cart ask of a map.
void DriveMap(std::string_view bytes) {
    const PellmarEditor::Level map = MapFile::Read(bytes);
    const PellmarEditor::Path& road = MapFile::RoadOf(map);
    for (int row = 0; row < map.Rows(); ++row) {
        for (int column = 0; column < map.Columns(); ++column) {
            if (MapFile::CheckpointIdOf(map.GetTile(column, row, 0)) == -1) continue;
            const Vec2 centre = Vec2(column, row) * MAP_TILE;
            const float distance = road.DistanceAtNodeIndex(
                road.NearestNodeIndexTo(centre, std::numeric_limits<float>::infinity()));
            ExpectWithinReach(road.PointAtDistanceAlongPath(distance).position);
        }
    }
    for (int i = -1; i <= ROAD_SAMPLES + 1; ++i) {
        const float share = static_cast<float>(i) / ROAD_SAMPLES;
        ExpectWithinReach(road.PointAtDistanceAlongPath(road.length * share).position);
        road.PointAtTime(road.duration * share);
    }
}

}  // namespace
}  // namespace rune

/// Any bytes either load and play, or are refused with a reason; as a level and as the map.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rune;
    SaveData::spellToDebug = SPELL::BOLT;
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    try {
        PlayTimeline(PellmarEditor::Level::UnserializeFromBytes(bytes));
    } catch (const PellmarEditor::FormatError&) {
    }
    try {
        DriveMap(bytes);
    } catch (const ResourceError&) {
    }
    return 0;
}
