/*
 * Plays short scenes of the core game and checks the totals that they leave, such as kills, coins,
 * wall, lives and live objects. Most scenes start from an empty level, spawn knights by hand and
 * step frames until the effect has happened. The last test instead plays whole seeded games and
 * compares their final state as text.
 */
#include "drive/state.h"
#include "game/objects/regular_knight.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "player/lives_controller.h"
#include "support/game_test.h"

namespace rune {
namespace {

using MainRoad = GameTest;
using Rune = BALLOON_SHAPE;

TEST_F(MainRoad, OneDrawingPopsEveryMatchingBalloonAndPaysACombo) {
    StartEmptyLevel();
    Spawn(ELEMENT::REGULAR, {Rune::Z}, {-100, 150});
    Spawn(ELEMENT::REGULAR, {Rune::Z}, {0, 150});
    const auto tough = Spawn(ELEMENT::REGULAR, {Rune::Z, Rune::V}, {100, 150});
    // Bears the matching rune too, but at height 380 it is out of the drawing's reach and must
    // keep its balloon.
    const auto unseen = Spawn(ELEMENT::REGULAR, {Rune::Z}, {0, 380});

    Draw(SHAPE::Z);
    // Counts balloons, not knights finished off: one from each single-rune knight and the Z of the
    // tough one, which still holds its V.
    EXPECT_EQ(GameController::killCount, 3);
    EXPECT_EQ(GameController::comboCount, 1);
    EXPECT_EQ(tough->GetAmountOfBalloonsNotPopped(), 1);
    EXPECT_EQ(unseen->GetAmountOfBalloonsNotPopped(), 1);
    Run({"until coinCount == 6 180"});
}

TEST_F(MainRoad, ABlastVisitsEachSurvivorOnceAndScoresItsKnightsTwice) {
    StartEmptyLevel();
    for (const float x : {-20.f, 0.f, 20.f}) Spawn(ELEMENT::REGULAR, {Rune::Z}, {x, 100});
    driver.Wait(20);
    int visits = 0;
    GameController::instance->ForEachNewestFirst([&](FallingObject&) {
        ++visits;
        // Clears the list from inside the walk over it, so the walk must notice that the other two
        // knights have gone and not visit them.
        GameController::instance->DestroyAllObjects();
    });
    EXPECT_EQ(visits, 1);
    // Three knights at two each.
    EXPECT_EQ(GameController::killCount, 6);
    EXPECT_TRUE(GameController::instance->fallingObjects.empty());
}

TEST_F(MainRoad, ACastleTakesAsManyLandingsAsItHasWall) {
    Level& level = StartEmptyLevel();
    level.levelObjective = Level::OBJECTIVE::CASTLE_DAMAGE_X_HITS;
    GameController::timeLeft = 100;
    GameController::castleWall = 2;
    // A wall of 2 goes to 1 and then 0 with the game still on; only the third landing, on a bare
    // castle, loses it.
    for (const int wall : {1, 0}) {
        Spawn(ELEMENT::REGULAR, {Rune::V}, {100, -190});
        driver.Wait(60);
        EXPECT_EQ(GameController::castleWall, wall);
        EXPECT_FALSE(GameController::IsGameOver());
    }
    Spawn(ELEMENT::REGULAR, {Rune::V}, {100, -190});
    Run({"until gameOver > 0 60", "expect levelFailed == 1", "expect timeScale == 1",
         "expect coinCount == 0"});
}

TEST_F(MainRoad, ASaveFullOfNonsenseStillStartsAClassicGame) {
    Run({"store selectedWizard 99", "store selectedBackground -3", "store currentMode 7",
         "store playedMode 5", "until screen == title 200", "wait 80", "tap start", "wait 60",
         "tap play", "until screen == game 200", "wait 200", "expect level == classic",
         "expect count:wizard == 1"});
}

TEST_F(MainRoad, ALifeThatHasComeBackBuysOneRetry) {
    const auto loseAndRetry = [&] {
        GameController::LoseRun();
        driver.Wait(130);
        GameController::instance->RestartGame();
        driver.Wait(5);
        return !GameController::IsGameOver();
    };
    StartEmptyLevel();
    LivesController::lives = 0;
    // Exactly one life's worth of time has passed, so the first retry finds a life and the second
    // finds none.
    LivesController::lastLifeTime = WallClock::Now() - LivesController::MINUTES_PER_LIFE * 60;
    EXPECT_TRUE(loseAndRetry());
    EXPECT_FALSE(loseAndRetry());
}

TEST_F(MainRoad, ARunHoldsASteadyNumberOfObjects) {
    StartEmptyLevel();
    driver.Wait(300);
    const int idle = Scene::ObjectCount();
    for (int i = 0; i < 8; ++i) {
        Spawn(ELEMENT::REGULAR, {Rune::V});
        Draw(SHAPE::V);
    }
    // Gives whatever the popped knights leave behind time to go before the count is compared with
    // the idle one.
    driver.Wait(600);
    EXPECT_EQ(GameController::killCount, 8);
    EXPECT_LE(Scene::ObjectCount(), idle + 1);  // The coin counter has gained a digit.
}

TEST(Determinism, TheSameSeedPlaysTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        drive::Driver driver({.seed = seed});
        for (const char* line :
             {"store tutorialShown 1", "level insane", "autoplay 1500 casual", "wait 30"}) {
            drive::RunCommand(driver, line);
        }
        return drive::StateAsJson(driver);
    };
    const std::string first = play(7);
    // Shows that the seed reaches the game; without this, the equality below would also hold for a
    // state that ignored it.
    EXPECT_NE(play(8), first);
    // Played after a game with another seed, so anything carried over from that one would show
    // here too.
    EXPECT_EQ(play(7), first);
}

}  // namespace
}  // namespace rune
