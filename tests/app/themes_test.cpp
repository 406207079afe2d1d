/*
 * Plays whole levels through the test driver and checks the wall, the themes, the time-attack
 * clock and the spare HUD parts. State is set in two ways: stored values go in before a level
 * starts, while static fields of GameController are written during play and show in the frames
 * that follow. Waits are counted in frames, 60 to the second. The clock keeps running through
 * them, so the expected times also take off what the steps before them used up.
 */
#include <cmath>

#include <fmt/format.h>
#include <glm/common.hpp>

#include "drive/state.h"
#include "game/backgrounds/background_clocktower.h"
#include "game/core/debug_aids.h"
#include "game/core/game_camera.h"
#include "game/hud/combo.h"
#include "game/hud/game_bottom_panel.h"
#include "game/objects/time_attack_spider.h"
#include "game/spells/spell_book.h"
#include "platform/core/build_info.h"
#include "platform/graphics/atlas_hold.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/input/hit_area.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"
#include "templates/game/parts.h"
#include "templates/kit.h"

namespace rune {
namespace {

using Rune = BALLOON_SHAPE;
using Themes = GameTest;

// On every screen, however many they are, the castle's shields hang on the wall's pitch from its
// middle, in sight, and hide neither the bell, nor a banner, nor a tower. Up to five also keep
// clear of the spell book; six on the narrowest wall leave the last one a sliver under the book's
// edge.
TEST(WallShields, HangClearOfTheBellTheBannersAndTheBookAtEverySize) {
    AtEverySize("hold_the_wall", [](drive::Driver& driver, Vec2 size) {
        GameController& game = *GameController::instance;
        const auto& theme = *game.backgroundClassic->Get<BackgroundClassic>();
        const Rect book = game.spellBook->Get<SpriteRenderer>()->Bounds();
        std::vector<Rect> ornaments{theme.bell->Get<SpriteRenderer>()->Bounds()};
        // The ornaments are kept relative to the floor, so both corners move by FLOOR_Y before
        // they are compared with bounds in the scene.
        for (const Rect& ornament : theme.wallOrnaments)
            ornaments.push_back({ornament.min + Vec2(0, FLOOR_Y), ornament.max + Vec2(0, FLOOR_Y)});
        for (const int shields : {1, 3, 5, 6}) {
            GameController::castleWall = shields;
            game.RecreateWallIndicators();
            driver.Wait(1);
            std::vector<const Object*> hung;
            for (const Object* object : GameController::Root()->Children())
                if (object->name == "wall_indicator") hung.push_back(object);
            // The rounds share one game, so the count also shows that the last row is gone: going
            // from 3 to 5, leftovers would make it 8.
            ASSERT_EQ(std::ssize(hung), shields);
            std::vector<Rect> kept = ornaments;
            if (shields <= 5) kept.push_back(book);
            for (const Object* shield : hung) {
                const Rect drawn = shield->GetInChildren<SpriteRenderer>()->Bounds();
                const std::string where = fmt::format("at {}x{}, {} shields, x {}", size.x, size.y,
                                                      shields, shield->Position().x);
                // Must be a whole number of pitches from x = 0; a shield at 1.5 pitches fails.
                const float steps = shield->Position().x / GameController::WALL_INDICATOR_SPACING;
                EXPECT_FLOAT_EQ(steps, std::round(steps)) << where;
                EXPECT_TRUE(Camera::View().Contains(drawn.min) &&
                            Camera::View().Contains(drawn.max))
                    << where;
                for (const Rect& rect : kept) {
                    // A negative side means a gap: a shield that ends at x = 10 beside a rect that
                    // starts at 12 gives -2. Touching edges give 0 and count as clear.
                    const Vec2 overlap =
                        glm::min(rect.max, drawn.max) - glm::max(rect.min, drawn.min);
                    EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << where;
                }
            }
        }
    });
}

TEST_F(Themes, EveryCostumeAndThemeLivesThroughDeathAndReviveAndAloneIsHeld) {
    // RANDOM serves as the count, so in both enums it must come right after the last real value.
    constexpr int COSTUMES = static_cast<int>(WIZARD::RANDOM),
                  THEMES = static_cast<int>(BACKGROUND::RANDOM);
    for (int i = 0; i < COSTUMES; ++i) {
        Run({"store selectedWizard " + std::to_string(i),
             "store selectedBackground " + std::to_string(i % THEMES)});
        StartEmptyLevel();
        for (int other = 0; other < COSTUMES; ++other) {
            // The atlases held for earlier turns of the loop must have been let go by now.
            EXPECT_EQ(AtlasHold::IsHeld("wizard_" + Lowercase(NameOf(static_cast<WIZARD>(other)))),
                      other == i);
            EXPECT_EQ(AtlasHold::IsHeld(Lowercase(NameOf(static_cast<BACKGROUND>(other % THEMES)))),
                      other % THEMES == i % THEMES);
        }
        // The fairy is popped first so that the use_fairy tap has one to spend. Nobody draws the
        // Z, and that balloon brings the death.
        Spawn(ELEMENT::FAIRY, {Rune::V})->ObjectHitByDragon();
        Spawn(ELEMENT::REGULAR, {Rune::Z}, {0, -190});
        Run({"until dead == 1 300", "wait 170", "tap use_fairy", "until gameOver == 0 600",
             "expect dead == 0"});
    }
}

TEST_F(Themes, AnUntouchedTimeAttackEndsAfterAMinuteAtItsOwnBest) {
    // The waits bracket the minute: once the clock is under 60, 3595 frames are 59.9 seconds and
    // the game must still run, then 10 more frames must end it. The stored -1 lets even a score of
    // 0 show as written.
    Run({"store playedMode 100", "store classicHiscore 5", "store timeAttackHiscore -1",
         "level timeattack", "until timeLeft < 60 300", "wait 3595", "expect gameOver == 0",
         "until gameOver > 0 10", "expect levelFailed == 0", "until popup == GAME_OVER 600",
         "expect store:timeAttackHiscore >= 0", "expect store:classicHiscore == 5"});
}

TEST_F(Themes, CombosBuyTimeAndASpiderCostsTenSecondsUnlessItIsDefused) {
    StartEmptyLevel("timeattack");
    driver.Wait(600);
    for (const float x : {-100.f, 0.f, 100.f}) Spawn(ELEMENT::REGULAR, {Rune::V}, {x, 150});
    float before = GameController::timeLeft;
    Draw(SHAPE::V);
    // One stroke pops all three balloons and buys 3 seconds, less the 0.35 that the clock loses
    // meanwhile.
    EXPECT_NEAR(GameController::timeLeft, before + 3 - 0.35f, 0.05);

    // The kill count is what calls up a spider, so it is set by hand instead of being earned.
    GameController::killCount = 10;
    driver.Wait(150);
    Draw(Scene::Find("spider")->Get<TimeAttackSpider>()->payload);
    before = GameController::timeLeft;
    Run({"wait 480", "expect count:spider == 0"});
    // 480 frames are 8 seconds, and a defused spider costs nothing on top.
    EXPECT_NEAR(GameController::timeLeft, before - 8, 0.05);

    GameController::killCount = 21;
    Run({"wait 480", "expect count:spider == 0"});
    // Still measured from the reading before the first wait: twice 8 seconds and the penalty of 10
    // make 26.
    EXPECT_NEAR(GameController::timeLeft, before - 26, 0.05);
    const int step = GameController::instance->background->Get<BackgroundClocktower>()->ShownStep();
    // The tower moves one step for each second gone from 60, so with 25 left it shows about step
    // 35.
    EXPECT_NEAR(step, 60 - GameController::timeLeft, 1.5);
}

TEST_F(Themes, TheSpareHudPartsAndDebugAidsWork) {
    StartEmptyLevel("first_watch");
    Object* root = GameController::Root();
    const auto& panel = *Instantiate(BottomPanel, root).Get<GameBottomPanel>();
    auto& combo = *Instantiate(ComboBanner, root).Get<Combo>();
    auto& missed = *Instantiate(MissedSign, root).Get<Missed>();
    Object& pad = root->AddChild("pad");
    pad.size = {300, 300};
    pad.Add<HitArea>();
    const auto& recorder = pad.Add<SnapshotMouseDrag>();
    root->AddChild("debug only").Add<DestroyIfNotDebug>();

    GameController::timeLeft = 140;
    combo.StartCombo(4, GOLD);
    missed.MakeVisible();
    Run({"stroke 0,0 10,0 40,0", "wait 20"});
    EXPECT_EQ(panel.Position().y, -283);
    // 140 divided by ten would ask for digit 14; the panel has to stop at 9.
    EXPECT_EQ(panel.leftDigit->sprite, &panel.digits[9]);
    EXPECT_EQ(combo.number->GetText(), "4");
    EXPECT_TRUE(missed.IsActive());
    ASSERT_EQ(recorder.positions.size(), 2);
    EXPECT_LT(Distance(recorder.positions[1], {51, -13}), 0.1);
    EXPECT_EQ(Scene::Find("debug only") != nullptr, IS_DEVELOPMENT_BUILD);
    driver.Wait(220);
    // Both are still read here after they vanish, so they must be switched off and not destroyed,
    // or these references would dangle.
    EXPECT_FALSE(missed.IsActive() || combo.number->IsActive());
}

}  // namespace
}  // namespace rune
