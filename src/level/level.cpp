/*
 * Loads a level file into the running Level, or checks one without changing any Level. Both go
 * through Read, which takes settings from the file's properties and column 0 and a keyframe from
 * each later column, checking them on the way. Load works on copies and takes them over only when
 * nothing threw, while Check drops them. LoadLevel turns a FormatError into a ResourceError that
 * names the file.
 */
#include "level/level.h"

#include <cstdint>

#include "level/crowd.h"
#include "level/editor/level.h"
#include "level/tiles.h"
#include "level/timeline.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/scene/scene.h"

namespace rune {
namespace {

using PellmarEditor::FormatError;

// Gives one entry per row, so the index is the row; a cell without a tile leaves its entry empty.
// The names are views, not copies, so their text has to outlive the result.
std::vector<std::string_view> ColumnOf(const PellmarEditor::Level& file, int x) {
    std::vector<std::string_view> names(file.Rows());
    for (int y = 0; y < file.Rows(); ++y) {
        const auto* cell = file.GetTile(x, y, 0);
        if (cell && cell->tile) names[y] = *cell->tile;
    }
    return names;
}

const PellmarEditor::PropertyValue& Required(const PellmarEditor::Level& file,
                                             std::string_view name) {
    if (const auto* value = file.Property(name)) return *value;
    throw PropertyError(name, fmt::format("the property \"{}\" is missing", name));
}

/// The least that a straight ramp from `start` to `end` reaches, and the property that holds it.
std::pair<int, std::string_view> Least(int start, int end, std::string_view startName,
                                       std::string_view endName) {
    // A straight ramp is lowest at one of its ends; a tie goes to the start.
    return start <= end ? std::pair{start, startName} : std::pair{end, endName};
}

/// Takes the quickest pace and the slowest fall of the ramps together, as if they came at once.
void CheckCrowd(const LevelSettings& settings) {
    // Periods from 100 to 40 with gravities from 3 to 8 are tested as 40 * 3 = 120, though 40 is
    // an end value and 3 a start value.
    const auto [period, periodName] =
        Least(settings.spawnRateStartValue, settings.spawnRateEndValue, "spawn_rate_start_value",
              "spawn_rate_end_value");
    const auto [gravity, gravityName] = Least(settings.gravityStartValue, settings.gravityEndValue,
                                              "gravity_start_value", "gravity_end_value");
    // Two negatives would make a large product.
    if (period >= 1 && gravity >= 1 &&
        std::int64_t{period} * gravity >= LevelSettings::LEAST_PERIOD_BY_GRAVITY) {
        return;
    }
    // Pointed at the one further below its default.
    const int periodDefault = Tiles::FindNumber(periodName)->fallback;
    // Both names have to stay in the Tiles table of numbers, since the lookup is dereferenced
    // directly.
    const int gravityDefault = Tiles::FindNumber(gravityName)->fallback;
    // Compares gravity / gravityDefault with period / periodDefault, multiplied out to avoid
    // integer division. If the defaults were 20 for gravity and 10 for the period, a value of 5
    // for both would be a quarter and a half: 50 < 100 blames gravity. A tie blames the period.
    const bool slowFall =
        std::int64_t{gravity} * periodDefault < std::int64_t{period} * gravityDefault;
    throw PropertyError(
        slowFall ? gravityName : periodName,
        fmt::format("a spawn period of {} (\"{}\") with a gravity of {} (\"{}\") keeps more in "
                    "the air than the game can play: the fastest period times the slowest gravity "
                    "must be at least {}",
                    period, periodName, gravity, gravityName,
                    LevelSettings::LEAST_PERIOD_BY_GRAVITY));
}

/// What the game would divide by, or count out in shields, or run down as its clock, or could not
/// keep up with.
void CheckSettings(const LevelSettings& settings) {
    using enum LevelSettings::OBJECTIVE;
    // Written so that a time that is not a number fails too.
    if (!(settings.levelTime > 0 && settings.levelTime <= LevelSettings::MOST_MINUTES)) {
        throw PropertyError(Tiles::TIME,
                            fmt::format("\"time\" is a number of minutes above 0 and at most {}",
                                        LevelSettings::MOST_MINUTES));
    }
    constexpr std::string_view CASTLE_HEALTH = "castle_health";
    if (settings.castleWall > LevelSettings::MOST_CASTLE_WALL) {
        throw PropertyError(CASTLE_HEALTH, fmt::format("the property \"castle_health\" is above {}",
                                                       LevelSettings::MOST_CASTLE_WALL));
    }
    if (settings.maxCastleWall < 0)
        throw PropertyError(CASTLE_HEALTH, "a castle's health cannot be negative");
    const auto objective = settings.levelObjective;
    const std::tuple<int, bool, std::string_view> divisors[] = {
        {settings.maxCastleWall, objective == CASTLE_DAMAGE_X_HITS, CASTLE_HEALTH},
        {settings.threeStarsThreshold, objective == KILL_X_ENEMIES || objective == GET_X_COMBOS,
         "three_stars"},
        {settings.classicModeElementsSpawnRange, objective == CLASSIC_MODE, "classic_range"},
    };
    for (const auto& [divisor, used, name] : divisors) {
        // A zero passes when the objective does not divide by it: in CLASSIC_MODE three_stars may
        // be 0, but classic_range may not.
        if (used && divisor == 0)
            throw PropertyError(name, fmt::format("\"{}\" is divided by, and cannot be 0", name));
    }
    CheckCrowd(settings);
}

// Logs a line for each set and one for each of its slots, which joins the shapes of the slot's
// balloons.
void DebugSets(std::string_view kind, const GroupDistribution& sets) {
    for (const auto& entry : sets.distribution) {
        Log("{} set, probability {}", kind, entry.probability);
        for (const GROUP_DEF::Slot& slot : entry.value->elements) {
            std::string shapes;
            for (const BALLOON_DEF& balloon : slot)
                shapes += fmt::format(" {}", NameOf(balloon.shape));
            Log("  slot:{}", shapes);
        }
    }
}

}  // namespace

std::string_view NameOf(LevelSettings::OBJECTIVE objective) {
    // Indexed by the enumerator's value, so the names have to keep the order of the enumeration,
    // counted from 0.
    constexpr std::string_view NAMES[] = {"KILL_X_ENEMIES",       "SURVIVE_X_TIME",
                                          "CASTLE_DAMAGE_X_HITS", "CLASSIC_MODE",
                                          "GET_X_COMBOS",         "TIME_ATTACK_MODE"};
    return NAMES[static_cast<int>(objective)];
}

// Load reads into a copy of the current settings, so without this the switches of the previous
// level would carry over.
void LevelSettings::ResetSettings() {
    magicCarpet = magicCarpetCatcher = torchlight = limitedSpells = false;
    dragon = twoSpells = cannon = balloonWizard = false;
    instantDeath = true;
    levelObjective = OBJECTIVE::CLASSIC_MODE;
}

// The order matters: first the reset, then the numbers, then the tiles of column 0 from the top,
// which can change what came before. Only after the tiles is it known whether a spell limit is
// required and whether the objective turns instant death off. The checks come last and see the
// final values.
void LevelSettings::ReadSettings(const PellmarEditor::Level& file) {
    ResetSettings();
    levelTime = Required(file, Tiles::TIME).f;
    for (const Tiles::Number& number : Tiles::Numbers()) {
        this->*number.field = file.GetLevelPropertyWithDefault(number.name, number.fallback);
    }
    const auto* notes = file.Property(Tiles::NOTES);
    // Notes without text count as empty, like missing ones.
    levelNotes = notes ? notes->s.value_or("") : "";

    for (const std::string_view tile : ColumnOf(file, 0)) {
        if (const Tiles::Setting* setting = Tiles::FindSetting(tile)) setting->apply(*this);
    }
    if (limitedSpells) limitedSpellsAmount = Required(file, Tiles::SPELL_LIMIT).i;
    if (levelObjective == OBJECTIVE::CASTLE_DAMAGE_X_HITS) instantDeath = false;
    CheckSettings(*this);
}

void Level::OnCreated() {
    // A newer Level has the earlier one destroyed before it takes its place as the instance.
    if (instance) instance->DestroyObject();
    instance = this;
    if (DEBUG_LEVEL) {
        LoadLevel(nameOfLevelToLoad, 0);
    } else {
        Scene::Keep(*this);
    }
}

void Level::LoadLevel(std::string name, int index) {
    levelName = std::move(name);
    levelIndex = index;
    spawnIndex = 0;
    const std::string resource = "Levels/" + levelName;
    Log("#### loading level:{}", resource);
    try {
        const auto file = PellmarEditor::Level::UnserializeFromBytes(
            Resources::Read(resource, PellmarEditor::Level::MAX_FILE_BYTES));
        Log("loaded level from file");
        Load(file);
    } catch (const FormatError& error) {
        throw ResourceError(fmt::format("{} is damaged: {}", resource, error.what()));
    }
    Log("done processing");
    DebugLevelData();
}

Timeline Level::Read(const PellmarEditor::Level& file, LevelSettings& settings) {
    // One column for the settings and at least one for a keyframe.
    if (file.Columns() < 2) throw FormatError("a level needs at least two columns");
    settings.ReadSettings(file);
    Timeline timeline;
    // Column 0 was read as settings, so a file of 5 columns gives keyframes for columns 1 to 4.
    // Each is checked as soon as it is added, while x still tells which column an error belongs
    // to.
    for (int x = 1; x < file.Columns(); ++x) {
        timeline.ProcessKeyframeNew(ColumnOf(file, x));
        try {
            Timeline::CheckKeyframe(timeline.keyframes.back());
        } catch (const FormatError& error) {
            throw ColumnError(x, error.what());
        }
    }
    // Needs the settings and the whole timeline, so it comes after the loop.
    Crowd::Check(settings, timeline);
    return timeline;
}

// Lets the exceptions of Read out to the caller; a normal return means that nothing was refused.
void Level::Check(const PellmarEditor::Level& file) {
    LevelSettings settings;
    Read(file, settings);
}

void Level::Load(const PellmarEditor::Level& file) {
    // Starting from a copy keeps the fields that ReadSettings does not set. If Read throws, the
    // Level still has its former settings and keyframes.
    LevelSettings settings = *this;
    Timeline timeline = Read(file, settings);

    static_cast<LevelSettings&>(*this) = std::move(settings);
    keyframes = std::move(timeline.keyframes);
    markedKeyframe = timeline.markedKeyframe;
    rewindKeyframe = timeline.rewindKeyframe;
    // Runs once the new settings and keyframes are in place.
    ResetLevel();
}

void Level::DebugLevelData() const {
    constexpr std::string_view RULE = "==========================";
    Log("{}", RULE);
    Log("OBJECTIVE:{}", NameOf(levelObjective));
    Log("MAGIC CARPET:{}", magicCarpet);
    Log("INSTANT DEATH:{}", instantDeath);
    Log("TIME:{}", levelTime);
    Log("KEYFRAMES COUNT:{}", KeyframesNumber());
    Log("{}", RULE);
}

void Level::DebugLevelKeyframe(const LevelKeyframe& keyframe) {
    constexpr std::string_view LANES[] = {"NONE", "LANE1", "LANE2", "LANE3"};
    // The value -1 stands for no lane, so 1 is added to index the names.
    Log("LANE:{}", LANES[static_cast<int>(keyframe.lane) + 1]);
    Log("SPEED MULTIPLIER:{}", keyframe.speedMultiplier);
    Log("------------------");
}

// Logs the keyframe's three distributions in turn; x only labels the output.
void Level::DebugKeyframe(const LevelKeyframe& keyframe, int x) {
    Log("column {}", x);
    DebugSets("primary", keyframe.groupsDistribution);
    DebugSets("secondary", keyframe.secondaryGroupsDistribution);
    DebugSets("tertiary", keyframe.tertiaryGroupsDistribution);
}

}  // namespace rune
