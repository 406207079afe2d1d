#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "level/editor/property_value.h"
#include "level/level_keyframe.h"
#include "platform/core/curve.h"
#include "platform/scene/object.h"

namespace rune {
class Timeline;
namespace PellmarEditor {
struct Level;
}

/// A level property that the game cannot play with. It keeps the property's name, so that the
/// compiler can point at its line.
struct PropertyError : PellmarEditor::FormatError {
    PropertyError(std::string_view name, const std::string& reason)
        : FormatError(reason), property(name) {}

    std::string property;
};

/// A column that the game cannot play. It keeps the column, so that the compiler can point at
/// the line that wrote it.
struct ColumnError : PellmarEditor::FormatError {
    ColumnError(int column, const std::string& reason)
        : FormatError(fmt::format("column {}: {}", column, reason)),
          column(column),
          reason(reason) {}

    int column;
    std::string reason;
};

/// What a level's properties and first column say about how it is played.
struct LevelSettings {
    enum class OBJECTIVE {
        KILL_X_ENEMIES,
        SURVIVE_X_TIME,
        CASTLE_DAMAGE_X_HITS,
        CLASSIC_MODE,
        GET_X_COMBOS,
        TIME_ATTACK_MODE
    };
    enum class MC_HEIGHT { LOW, MID, HIGH };

    OBJECTIVE levelObjective = OBJECTIVE::KILL_X_ENEMIES;
    float levelTime = 0;  ///< Minutes.
    int oneStarThreshold = 0;
    int twoStarsThreshold = 0;
    int threeStarsThreshold = 0;
    int castleWall = 0;
    int maxCastleWall = 5;
    std::string levelNotes;

    bool instantDeath = false;
    bool magicCarpet = false;
    MC_HEIGHT mcHeight = MC_HEIGHT::LOW;
    bool magicCarpetCatcher = false;
    bool torchlight = false;
    bool limitedSpells = false;
    int limitedSpellsAmount = 0;
    bool dragon = false;
    bool twoSpells = false;
    bool cannon = false;
    bool balloonWizard = false;

    int spawnRateStartValue = 0;  ///< Fiftieths of a second.
    int spawnRateEndValue = 0;
    int gravityStartValue = 0;  ///< Units a second.
    int gravityEndValue = 0;
    int classicModeElementsSpawnRange = 10;  ///< How many elements an arcade level's ramps last.

    /// The castle shows a shield for every point of its wall.
    static constexpr int MOST_CASTLE_WALL = 99;
    /// An hour: far beyond any level. The clock is a float of seconds, which at an hour still
    /// loses each frame's time to within a percent, and whatever counts them fits an int.
    static constexpr float MOST_MINUTES = 60;
    /// A carrier is in the air for as long as it takes to fall through the view, so for what one
    /// tick brings the crowd grows as the spawn period times the gravity shrinks. This least
    /// product (a period of 10 with a gravity of 64) keeps both above 0; what a level's ticks
    /// keep in the air, at the slowest speed setting, is bounded by Crowd. The packaged levels'
    /// least is 1,326 (a period of 17 with a gravity of 78).
    static constexpr int LEAST_PERIOD_BY_GRAVITY = 640;

    /// An arcade level with no special rule.
    void ResetSettings();
    /// Throws PropertyError when a property that has no default is missing, or when one would
    /// stop the game: a "time" that is not above 0 and at most MOST_MINUTES, a castle's health
    /// that is negative or beyond MOST_CASTLE_WALL, a 0 that the objective divides by, or a pace
    /// and a fall too quick or too slow: the fastest spawn period times the slowest gravity of
    /// the ramps below LEAST_PERIOD_BY_GRAVITY.
    void ReadSettings(const PellmarEditor::Level& file);
};

std::string_view NameOf(LevelSettings::OBJECTIVE objective);

/// The level being played: its settings, its looping timeline and how its stars are earned.
class Level : public Component, public LevelSettings {
public:
    /// One instruction to the spawner.
    struct SpawnElement {
        bool emptyFrame = false;
        int stopSpawning = -1;  ///< Unless -1: wait until at most this many elements are live.
        float spawnSpeed = 1;
        LANE lane = LANE::NONE;
        ELEMENT element = ELEMENT::NONE;
        std::vector<BALLOON_SHAPE> balloons;
        std::vector<BALLOON_DEF> balloonsDefs;
        std::vector<BALLOON_DEF> secondBalloonsDefs;
        std::vector<BALLOON_DEF> thirdBalloonsDefs;
    };

    static inline Handle<Level> instance;

    bool DEBUG_LEVEL = false;  ///< Loads `nameOfLevelToLoad` as soon as it is created.
    std::string nameOfLevelToLoad = "test";

    std::string levelName;
    int levelIndex = 0;
    int spawnIndex = 0;
    std::vector<LevelKeyframe> keyframes;
    int markedKeyframe = -1;
    int rewindKeyframe = -1;
    Curve timelineSpeed{{0, 0}, {1, 1}};
    Curve gravityOverTime{{0, 0}, {1, 1}};

    void OnCreated() override;

    /// Throws ResourceError, leaving the settings and the timeline as they were.
    void LoadLevel(std::string name, int index = 0);
    /// The same from a file in memory. Throws PellmarEditor::FormatError.
    void Load(const PellmarEditor::Level& file);
    /// Checks a file as Load does, and loads nothing: PropertyError for a property, ColumnError
    /// for a column that the game could not play, or that would keep more in the air than it
    /// plays at frame rate.
    static void Check(const PellmarEditor::Level& file);
    void ResetLevel() { spawnIndex = 0; }
    int GetSpawnIndex() const { return spawnIndex; }
    int KeyframesNumber() const { return static_cast<int>(keyframes.size()); }
    void DebugLevelData() const;
    static void DebugLevelKeyframe(const LevelKeyframe& keyframe);
    static void DebugKeyframe(const LevelKeyframe& keyframe, int x);

    /// Fiftieths of a second between batches.
    int CurrentSpawnSpeed() const;
    int CurrentGravity() const;
    int GetGravityAtTime(float time) const;

    /// May move the timeline: back to its mark, or to the end of a keyframe group.
    SpawnElement GetElementToSpawn();
    void ProgressTimeline();
    int GetNumberOfExtraElementsToSpawn() const { return Current().group; }
    bool AreExtraElementsOnSameLine() const { return Current().sameLine; }
    bool IsGridElement() const { return Current().grid; }
    int GetNumberOfElementsInGrid() const { return Current().dataValue; }
    int GetRepetitionValue() const { return Current().repetitionValue; }
    /// An empty keyframe when every member is held back for having come too recently.
    const LevelKeyframe& GetOneOfKeyframeGroup();

    static std::vector<BALLOON_DEF> GetBalloonsForElement(const LevelKeyframe& keyframe);
    /// Without repeats, as far as the slots allow.
    static std::vector<BALLOON_DEF> GetUniqueBalloonsForElement(const LevelKeyframe& keyframe);
    static std::vector<BALLOON_DEF> GetSecondaryBalloonsForElement(const LevelKeyframe& keyframe);
    static std::vector<BALLOON_DEF> GetSecondaryBalloonsAtIndex(const LevelKeyframe& keyframe,
                                                                int index);
    static std::vector<BALLOON_DEF> GetTertiaryBalloonsForElement(const LevelKeyframe& keyframe);

    /// True of the campaign's objectives.
    bool HasStars() const;
    /// From 0 to 1 along the star bar.
    float GetStarProgressPosition(int whichStar) const;
    float GetCurrentProgressOfStars() const;
    int GetNumberOfStars() const;
    int GetCurrentScore() const;
    bool IsCurrentScoreBetterThanSaved(int savedScore) const;
    static int GetStarValue(int starIndex, int oneStarValue, int twoStarsValue,
                            int threeStarsValue);

private:
    /// Throws as Check does.
    static Timeline Read(const PellmarEditor::Level& file, LevelSettings& settings);

    const LevelKeyframe& Current() const { return keyframes.at(spawnIndex); }
    float Seconds() const { return levelTime * 60; }
    float RampPosition() const;
    int Threshold(int star) const;

    float Counter() const;
    float BarPosition(float counter) const;
};

}  // namespace rune
