/*
 * Counts the game clock down and plays the level's timeline into the lanes, batch by batch. Each
 * update moves the clock first and then the spawn timer; when the timer runs out and no hold is in
 * force, columns are read from the level and placed as a grid, a batch or both. The level keeps
 * the reading position, so each GetElementToSpawn must be followed by one ProgressTimeline. During
 * the tutorial, scripted knights replace all of this.
 */
#include "game/core/spawn_controller.h"

#include "game/backgrounds/background.h"
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/core/text_component.h"
#include "game/hud/tutorial_controller.h"
#include "game/spells/spell_controller.h"
#include "game/wizard/wizard.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace rune {
namespace {

constexpr float FIRST_BATCH_SECONDS = 0.5f;
constexpr std::array<float, 3> extraOffsets{-20, 0, 20};
/// Lets a vial come sooner at the start of a game than it may come again.
constexpr int VIAL_HEAD_START = 20;

Level& CurrentLevel() {
    return *GameController::currentLevelDefinition;
}

int WholeSecondsLeft() {
    // Rounds down, so 59.9 shows as 59 and the whole last second shows as 0.
    return static_cast<int>(std::floor(GameController::timeLeft));
}

}  // namespace

void SpawnController::OnCreated() {
    nextSpawnTime = FIRST_BATCH_SECONDS;
    // Nothing of the last game may steer this one, or a seed would not replay.
    tempNextSpawnTime = SLOWED_TIMER_STEP;
    lastLaneSpawned = LANE::NONE;
    PrepareDistributions();
}

void SpawnController::PrepareDistributions() {
    using enum BALLOON_SHAPE;
    RandomDistribution<BALLOON_SHAPE> everyday;
    for (const BALLOON_SHAPE shape : {GAMMA, LOOP, VERT_LINE, HORIZ_LINE, DELTA, V, Z}) {
        // The seven equal weights add up to 0.7 and not 1, hence the normalizing below.
        everyday.distribution.emplace_back(shape, 0.1);
    }
    everyday.NormalizeDistribution();
    balloonDistributionKingKnight = hiddenBalloonDistribution = everyday;
}

void SpawnController::ResetCounters() {
    lastThief = lastFairy = lastSpell = lastChest = lastDark = lastGolden = 0;
    lastVial = -VIAL_HEAD_START;
}

float SpawnController::GetLaneXPosition(LANE lane) {
    // Whatever is neither LANE1 nor LANE3, NONE included, falls to the middle lane.
    return lane == LANE::LANE1 ? LANE1X : lane == LANE::LANE3 ? LANE3X : LANE2X;
}

bool SpawnController::IsElementOnScreen(ELEMENT element) {
    return GameController::activeElements.at(element) > 0;
}

bool SpawnController::IsSpecialObjectOnScreen() {
    return IsElementOnScreen(ELEMENT::CHEST) || IsElementOnScreen(ELEMENT::FLOATING_SPELL_BOLT) ||
           IsElementOnScreen(ELEMENT::VIAL);
}

void SpawnController::ManualUpdate() {
    if (Time::scale != 0) ManualUpdateNewModes();
}

void SpawnController::ManualUpdateNewModes() {
    if (TutorialController::tutorialActive) return ProcessTutorial();

    // Goes before the spawner, so that a game which ends on this frame spawns nothing more.
    RunClock();
    if (!GameController::IsGameOver()) GeneralTimelineSpawner();

    TextComponent* timer = GameController::instance->gameTimerText;
    // Cheap to call each frame, as SetText returns at once while the whole second is unchanged.
    if (timer) {
        timer->SetText(std::to_string(WholeSecondsLeft()), Prefabs().fontCharacterCoinScorePrefab,
                       TextComponent::ALIGNMENT::LEFT);
    }
}

void SpawnController::ProcessTutorial() {
    if (TutorialController::IsWaiting()) return;
    // Read before AdvanceState, which moves the state on; the animation below depends on the old
    // one.
    const bool second = TutorialController::state == TutorialController::STATE::SPAWN_ELEMENT_B;

    Level::SpawnElement knight;
    knight.element = ELEMENT::REGULAR;
    knight.lane = LANE::LANE2;
    knight.balloonsDefs = {{.shape = second ? BALLOON_SHAPE::DELTA : BALLOON_SHAPE::V}};
    SpawnElementAtPosition(knight, {LANE2X, GameController::SPAWN_POS_Y});
    TutorialController::AdvanceState();
    if (second) TutorialController::PlayAnimB();
}

void SpawnController::RunClock() {
    float& timeLeft = GameController::timeLeft;
    if (!GameController::IsGameOver() && GameController::timerEnabled) timeLeft -= Time::Delta();
    if (timeLeft > 0) return;

    timeLeft = 0;
    // In classic mode the clock merely rests at 0. A game already over must not ring the bell or
    // destroy its objects again.
    if (GameController::IsClassicMode() || GameController::IsGameOver()) return;
    if (GameController::IsTimeAttackMode()) {
        GameController::instance->background->SwingBell();
        GameController::currentCharacter->Win();
    }
    GameController::gameOver = 1;
    GameController::instance->DestroyAllObjects();
}

void SpawnController::GeneralTimelineSpawner() {
    RunSpawnTimer();
    if (!GameController::IsClassicMode() && ShouldStopSpawning()) {
        // With nothing more to come, the clock hurries over an empty screen.
        if (GameController::totalActiveElements == 0 && GameController::timeLeft > Time::Delta()) {
            // The test above keeps this extra step from using up the time, so the end itself is
            // still reached in RunClock.
            GameController::timeLeft -= Time::Delta();
        }
        return;
    }
    // A hold of 3 lasts while 4 or more elements are active; a hold of 0 waits for an empty
    // screen.
    if (GameController::totalActiveElements <= stopSpawningIfMoreThan) stopSpawningIfMoreThan = -1;
    if (nextSpawnTime > 0 || stopSpawningIfMoreThan != -1) return;

    Level& level = CurrentLevel();
    // Cut to whole ticks: a multiplier of 1.5 and a spawn speed of 45 give 67, not 67.5.
    const float nextSpawnFrames = std::trunc(GameController::globalSpeedMultiplier *
                                             static_cast<float>(level.CurrentSpawnSpeed()));
    nextSpawnTime = nextSpawnFrames / TICKS_PER_SECOND;
    // The timer is already set again here, so a king on screen costs a full interval, but the
    // timeline keeps its place.
    if (IsElementOnScreen(ELEMENT::KING)) return;

    // Both are read before SpawnGrid, which moves the timeline past the column they belong to.
    const int extraElements = level.GetNumberOfExtraElementsToSpawn();
    const bool sameLine = level.AreExtraElementsOnSameLine();
    if (level.IsGridElement()) SpawnGrid();
    SpawnBatch(extraElements, sameLine);
}

// Under slowdown the main timer counts one frame, then waits out SLOWED_TIMER_STEP. With frames of
// 0.03 s, 0.08 runs to -0.01 in three frames and the fourth one counts, so spawning runs at a
// quarter of its pace.
void SpawnController::RunSpawnTimer() {
    if (SpellController::spellSlowdownActive && tempNextSpawnTime > 0) {
        tempNextSpawnTime -= Time::Delta();
        return;
    }
    nextSpawnTime -= Time::Delta();
    if (SpellController::spellSlowdownActive) tempNextSpawnTime = SLOWED_TIMER_STEP;
}

/// Less time is left than a new element would need to cross the screen.
bool SpawnController::ShouldStopSpawning() {
    if (GameController::IsTimeAttackMode()) return false;
    const float finalSpeed = static_cast<float>(CurrentLevel().GetGravityAtTime(1)) / 100 * 98;
    // With a final speed of 98 and a view 490 high, spawning stops once less than 5 seconds are
    // left.
    return GameController::timeLeft < GameCamera::height / finalSpeed;
}

void SpawnController::SpawnGrid() {
    Level& level = CurrentLevel();
    for (int i = 0, cells = LANES * level.GetNumberOfElementsInGrid(); i < cells; ++i) {
        const Level::SpawnElement info = level.GetElementToSpawn();
        // Comes before the test for an empty cell, because an empty cell uses up its column too.
        // Skipping first would read the same column for all the cells that remain.
        level.ProgressTimeline();
        if (info.emptyFrame) continue;
        const int row = i / LANES;
        SpawnElementAtPosition(
            info, {GetLaneXPosition(static_cast<LANE>(i % LANES)),
                   GameController::SPAWN_POS_Y + GRID_ROW_HEIGHT * static_cast<float>(row)});
    }
}

void SpawnController::SpawnBatch(int extraElements, bool sameLine) {
    Level& level = CurrentLevel();
    float extraYOffset = 0;
    // A timeline in which every column extends the batch would never let it end.
    for (int i = 0; i <= extraElements && i < level.KeyframesNumber(); ++i) {
        const Level::SpawnElement info = level.GetElementToSpawn();
        const bool isElement = !info.emptyFrame && info.stopSpawning == -1;
        // The last column may extend the batch. With 2 extras the third column is the last, and if
        // it asks for 1 more, a fourth follows. This must be read before the timeline moves on.
        if (isElement && i == extraElements) {
            extraElements += level.GetNumberOfExtraElementsToSpawn();
            sameLine = level.AreExtraElementsOnSameLine();
        }
        level.ProgressTimeline();

        // A column with a stop value places nothing itself. The hold it sets bars the next batch,
        // while the rest of this one still comes.
        if (info.stopSpawning != -1) stopSpawningIfMoreThan = info.stopSpawning;
        if (!isElement) continue;
        SpawnElementWithBalloonsNew(info, extraYOffset);
        if (!sameLine) extraYOffset += STACK_HEIGHT;
    }
}

void SpawnController::SpawnElementWithBalloonsNew(Level::SpawnElement info, float extraYOffset) {
    std::vector lanes{LANE::LANE1, LANE::LANE2, LANE::LANE3};
    // A random pick never repeats the previous lane; after NONE all three are open. A lane fixed
    // by the level is taken as it is, even if it repeats.
    std::erase(lanes, lastLaneSpawned);
    if (info.lane == LANE::NONE) info.lane = Random::Pick(lanes);
    lastLaneSpawned = info.lane;

    float x = GetLaneXPosition(info.lane);
    // An element in the third lane lands at 80, 100 or 120.
    if (GameController::IsTimeAttackMode()) x += Random::Pick(extraOffsets);
    SpawnElementAtPosition(info, {x, GameController::SPAWN_POS_Y + extraYOffset});
}

}  // namespace rune
