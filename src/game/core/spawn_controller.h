#pragma once

#include "level/level.h"
#include "level/random_distribution.h"
#include "level/run_state.h"

namespace rune {

/// A flag that keeps its value for some counts after each change.
struct DelayedBool {
    int delay;
    int delayCounter = 0;
    bool value = false;

    void ForceSetValue(bool newValue) {
        value = newValue;
        delayCounter = delay;
    }
    void SetValueIfNoDelay(bool newValue) {
        if (delayCounter == 0) ForceSetValue(newValue);
    }
    void UpdateCounter() {
        if (delayCounter > 0) --delayCounter;
    }
};

/// Runs the game clock, and plays the level's timeline against it.
class SpawnController : public Component, public SpawnCounters, public SpawnPlaces {
public:
    static constexpr float LANE1X = -100, LANE2X = 0, LANE3X = 100;

    static inline RandomDistribution<BALLOON_SHAPE> balloonDistributionKingKnight;
    static inline RandomDistribution<BALLOON_SHAPE> hiddenBalloonDistribution;

    /// Once a frame, or four times under fast forward.
    static void ManualUpdate();
    static void ResetCounters();

    /// The element factory (element_factory.cpp).
    static void SpawnElementAtPosition(const Level::SpawnElement& info, Vec2 spawnPos);
    static Vec2 GetFairyLane(const Level::SpawnElement& info);

    /// From above the view.
    static void SpawnBallOfLight(SPELL payloadSpell);

    static float GetLaneXPosition(LANE lane);
    /// `element` must be one of the kinds that the census counts.
    static bool IsElementOnScreen(ELEMENT element);
    static bool IsSpecialObjectOnScreen();

    void OnCreated() override;

private:
    static void PrepareDistributions();
    /// The clock, the spawner and the timer's text.
    static void ManualUpdateNewModes();
    static void ProcessTutorial();
    static void RunClock();
    static void GeneralTimelineSpawner();
    static void RunSpawnTimer();
    static bool ShouldStopSpawning();
    static void SpawnGrid();
    static void SpawnBatch(int extraElements, bool sameLine);
    static void SpawnElementWithBalloonsNew(Level::SpawnElement info, float extraYOffset);

    static constexpr float SLOWED_TIMER_STEP = 0.08f;

    /// Seconds until the next batch.
    static inline float nextSpawnTime = 0;
    static inline float tempNextSpawnTime = SLOWED_TIMER_STEP;
    /// Unless -1, spawning waits until the census has come down to this.
    static inline int stopSpawningIfMoreThan = -1;
    static inline LANE lastLaneSpawned = LANE::NONE;
};

}  // namespace rune
