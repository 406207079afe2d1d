/*
 * Casts spells in otherwise empty levels and checks what they kill, how long they last and what
 * they leave behind. A table of cases feeds the two tests that go through all its spells; the rest
 * look closely at one spell or at the fairy. The flags of running spells are static and outlive a
 * level, so every test starts with a fresh one and several check that nothing was carried over.
 * Time is counted in frames, 60 to the second, which stays true while the game's own time is
 * slowed or paused.
 */
#include "game/backgrounds/background.h"
#include "game/core/game_camera.h"
#include "game/core/object_helper.h"
#include "game/effects/effect_controller.h"
#include "game/objects/enemy.h"
#include "game/objects/magic_carpet_catcher.h"
#include "game/spells/dragon.h"
#include "game/spells/spell_controller.h"
#include "game/spells/turrets.h"
#include "game/spells/unicorn_spell.h"
#include "game/wizard/wizard.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"
#include "support/sprite_pixels.h"
#include "templates/game/parts.h"

namespace rune {
namespace {

using Rune = BALLOON_SHAPE;
using Spells = SpellController;

// One row of the table. The flags are pointers to static members, so the table can be built before
// any level exists.
struct SpellCase {
    SPELL spell;
    // Spawned in the round that casts from a bubble; the round with the book needs only the spell.
    ELEMENT bubble;
    /// Null for the spells that are over at once.
    const bool* flag;
    /// Of real time until the flag is down again; 0 if it waits for a knight.
    float seconds;
    /// Of one knight that hangs in view, a second after the cast.
    int kills;
};

// The test library finds this by argument lookup and prints the spell's name in failures, not the
// bytes of the struct.
void PrintTo(const SpellCase& spell, std::ostream* out) {
    *out << NameOf(spell.spell);
}

// A time of 10.5 means that the flag has to go down about 630 frames after the cast. LIFE and
// UNICORN have a flag but no time, so the test sends them the knight that ends them.
const SpellCase SPELLS[]{
    {SPELL::SLOW, ELEMENT::FLOATING_SPELL_SLOWDOWN, &Spells::spellSlowdownActive, 10.5f, 0},
    {SPELL::BOLT, ELEMENT::FLOATING_SPELL_BOLT, nullptr, 0, 1},
    {SPELL::LIFE, ELEMENT::FLOATING_SPELL_EXTRALIFE, &Spells::spellExtraLifeActive, 0, 0},
    {SPELL::TURRET, ELEMENT::FLOATING_SPELL_TURRET, &Spells::spellTurrets, 16, 0},
    {SPELL::FROG, ELEMENT::FLOATING_SPELL_FROG, nullptr, 0, 0},
    {SPELL::FAST_FORWARD, ELEMENT::FLOATING_SPELL_FAST_FORWARD, &Spells::spellFastForward, 3, 1},
    {SPELL::SPIKE, ELEMENT::FLOATING_SPELL_SPIKE, &Spells::spellExplodingBalloons, 15, 1},
    {SPELL::DRAGON, ELEMENT::FLOATING_SPELL_DRAGON, &Spells::spellDragonActive, 20.5f, 0},
    {SPELL::GUN_HAT, ELEMENT::FLOATING_SPELL_GUN_HAT, &Spells::spellGunHat, 15, 0},
    {SPELL::UNICORN, ELEMENT::FLOATING_SPELL_UNICORN, &Spells::spellUnicorn, 0, 4},
};

class Spell : public GameTest {
protected:
    // The spell in hand is static and would pass to the next test. The destructor also runs when
    // an assertion has cut the test short.
    ~Spell() override { Spells::currentSpell = SPELL::NONE; }

    // With a wait of 0 no frame has run when this returns, so the caller sees the spell before its
    // first step.
    void Cast(SPELL spell, int thenWait) {
        Spells::TriggerSpellWithoutUsingInventory(spell);
        driver.Wait(thenWait);
    }
    // Without speed the knight stays where it is put. The handle turns false once the knight is
    // gone, which lets a test ask whether it survived.
    Handle<FallingObject> HoveringKnight(Vec2 position) {
        return Spawn(
            {.spawnSpeed = 0, .element = ELEMENT::REGULAR, .balloonsDefs = {{.shape = Rune::S}}},
            position);
    }
    // The fairy has to be collected first, or there would be no offer to wait for. Nobody draws
    // the rune of the low knight, so it gets through and ends the run.
    void CollectFairyAndDie() {
        Spawn(ELEMENT::FAIRY, {Rune::V});
        driver.Wait(150);
        Draw(SHAPE::V);
        Spawn(ELEMENT::REGULAR, {Rune::Z}, {100, -190});
        Run({"until buttons has use_fairy 900", "wait 30"});
    }
};

class EachSpell : public Spell, public testing::WithParamInterface<SpellCase> {};

TEST_P(EachSpell, IsCastFromABubbleOrFromTheBookAndLastsItsTime) {
    const auto [spell, bubble, flag, seconds, kills] = GetParam();
    for (const bool fromBook : {false, true}) {
        StartEmptyLevel();
        const auto knight = HoveringKnight({100, 120});
        Draw(Spells::GetShapeOfSpell(spell));  // With neither, nothing comes of it.
        // Both branches of the conditional must have the same type, so the handle that Spawn
        // returns is cast to void.
        fromBook ? SpawnController::SpawnBallOfLight(spell) : void(Spawn(bubble, {}));
        driver.Wait(100);
        // The rune was drawn before there was anything to cast, and that stroke must not have been
        // remembered.
        ASSERT_FALSE(flag && *flag);

        Draw(Spells::GetShapeOfSpell(spell));
        const int castAt = Time::FrameCount();
        driver.Wait(100);
        EXPECT_EQ(GameController::killCount, kills);
        EXPECT_EQ(Spells::currentSpell, SPELL::NONE);
        // A dead knight makes the left side false, so FROG has to leave it alive and changed, and
        // no other spell may change one that lives.
        EXPECT_EQ(knight && knight->Get<Enemy>()->isFrog, spell == SPELL::FROG);
        EXPECT_EQ(Time::scale, spell == SPELL::SLOW ? 0.25f : 1);
        if (!flag) continue;

        EXPECT_TRUE(*flag);
        // For LIFE the knight starts low, to get through and use up the spare life; for UNICORN it
        // hangs in view. The loop below gives up after 1500 frames, well past the longest time in
        // the table, 20.5 seconds or 1230 frames.
        if (seconds == 0)
            Spawn(ELEMENT::REGULAR, {Rune::S}, {100, spell == SPELL::LIFE ? -190 : 20});
        while (*flag && Time::FrameCount() < castAt + 1500) driver.Wait(1);
        EXPECT_FALSE(*flag || GameController::IsGameOver());
        // At most 3 frames early or late. Frames pass at the same rate under SLOW, so its quarter
        // speed does not stretch the time.
        EXPECT_TRUE(seconds == 0 ||
                    std::abs(static_cast<float>(Time::FrameCount() - castAt) - seconds * 60) < 4);
        EXPECT_EQ(Time::scale, 1);
    }
}

TEST_P(EachSpell, CutShortOverAFullScreenLeavesTheNextGameClean) {
    SaveData::spellToDebug = SPELL::FROG;
    for (const std::string ending : {"restart", "quit", "death"}) {
        StartEmptyLevel();
        // The count of a level without any spell, to be compared with the level after the cut.
        const int objects = Scene::ObjectCount();
        // Goes by the numbers of the elements, so one added between these two is taken in by
        // itself.
        for (int i = static_cast<int>(ELEMENT::REGULAR); i <= static_cast<int>(ELEMENT::FAIRY);
             ++i) {
            // Three columns, at -100, 0 and 100, each element 4 higher than the last: number 4
            // lands at 0, 76.
            Spawn(static_cast<ELEMENT>(i), {Rune::S}, {i % 3 * 100 - 100, 60 + i * 4});
        }
        Cast(GetParam().spell, 40);
        Run({"stroke -150,100 -50,150 50,100 150,150", "wait 10"});
        // A run that is already over has no pause menu to leave by, so it is ended as a death
        // whatever the round asked for.
        if (ending == "death" || GameController::IsGameOver()) {  // Some spells drop the bombs.
            GameController::KillWizard();
            driver.Wait(60);
        } else {
            Run({"tap pause", "wait 20", "tap " + ending, "until wiping == 0 400"});
        }

        // Cleared by hand, so that a spell still in hand does not go into the next level; the
        // flags are left as they are, to be checked.
        Spells::currentSpell = SPELL::NONE;
        StartEmptyLevel();
        // All flags are checked and not just that of the spell cast, since bubbles of other spells
        // were on the screen too.
        for (const SpellCase& any : SPELLS) EXPECT_FALSE(any.flag && *any.flag) << ending;
        EXPECT_EQ(Time::scale, 1);
        EXPECT_NEAR(Scene::ObjectCount(), objects, 3) << ending;
    }
    // This is static as well and has to be put back for the tests that follow.
    SaveData::spellToDebug = SPELL::NONE;
}

INSTANTIATE_TEST_SUITE_P(All, EachSpell, testing::ValuesIn(SPELLS),
                         [](const auto& test) { return std::string(NameOf(test.param.spell)); });

TEST_F(Spell, APauseWinsOverTheSlowDown) {
    StartEmptyLevel();
    Cast(SPELL::SLOW, 5);
    // The second pause lasts 700 frames, longer than the 630 of the slow-down, so the spell ends
    // behind the pause. Its end must not set the game going, and after it the speed is 1 and no
    // longer 0.25.
    Run({"tap pause", "wait 60", "expect timeScale == 0", "tap continue",
         "expect timeScale == 0.25", "tap pause", "wait 700", "expect timeScale == 0",
         "tap continue", "expect timeScale == 1"});
}

TEST_F(Spell, TheDragonTheTurretsAndTheHatAllKill) {
    StartEmptyLevel();
    Cast(SPELL::DRAGON, 40);
    HoveringKnight({100, 0});
    Run({"stroke -100,0 -50,0 0,0", "until killCount == 2 60", "until count:dragon == 0 200"});

    StartEmptyLevel();
    HoveringKnight({60, -30});
    Cast(SPELL::TURRET, 0);
    // Nothing is drawn here, so the kill can only be the turrets' own.
    Run({"until killCount > 0 400"});

    StartEmptyLevel();
    HoveringKnight({100, 100});
    Cast(SPELL::GUN_HAT, 90);
    // The knight carries another rune, so the arrow does not kill it by itself; the hat has to.
    Run({"draw ARROW_RIGHT", "until killCount == 1 200"});
}

// The turret on the right is drawn mirrored; the bomb that it parents must still face the way it
// flies, towards the middle, as the one from the left does.
TEST_F(Spell, EachTurretsBombFacesTheWayItFlies) {
    StartEmptyLevel();
    const auto* theme = GameController::instance->background->Get<TurretBackground>();
    ASSERT_NE(theme, nullptr);
    Cast(SPELL::TURRET, 0);
    std::vector<const Object*> bombs;
    // The list is built anew in every frame, so it holds no bomb twice and none that has gone. The
    // loop ends when both turrets have one at the same time.
    for (int frame = 0; frame < 400 && bombs.size() < 2; ++frame) {
        driver.Wait(1);
        bombs.clear();
        for (const Object* turret : {theme->leftTurret.Get(), theme->rightTurret.Get()}) {
            for (const Object* child : turret->Children())
                if (child->Get<TurretBomb>()) bombs.push_back(child);
        }
    }
    ASSERT_EQ(bombs.size(), 2u);
    for (const Object* bomb : bombs) {
        const float flying = bomb->Get<PhysicsEntity>()->speed.x;
        const Transform drawn = bomb->ToWorld();
        // The sign of the drawn x axis tells which way the picture faces. A bomb from the right
        // has a negative speed and needs a negative axis, and the product of the two is positive.
        EXPECT_GT(flying * drawn.x.x, 0) << "from the " << (flying > 0 ? "left" : "right");
        // Turning the picture half round would also make it face left, but upside down.
        EXPECT_GT(drawn.y.y, 0);
    }
}

TEST_F(Spell, TheGunHatGroundsACarpetLevelForThatRunOnly) {
    StartEmptyLevel("low_flying").levelTime = 9;
    // 17 seconds outlast the hat's 15, so its own carpet has gone as well.
    Cast(SPELL::GUN_HAT, 17 * 60);
    EXPECT_FALSE(GameController::magicCarpet);
    Run({"tap pause", "wait 20", "tap restart", "until wiping == 0 400",
         "expect count:carpet == 1"});
}

// One carpet under him at a time, and the steering hints only on the one that the hat brings.
TEST_F(Spell, OnACarpetLevelTheHatsCarpetTakesOverAndAloneHintsAtTheArrows) {
    StartEmptyLevel("low_flying");
    const Wizard& wizard = *GameController::currentCharacter;
    // Counts only carpets that are children of the wizard. One that has let go of him may still be
    // in the scene without being counted.
    const auto carpetsUnderHim = [&] {
        return std::ranges::count_if(wizard.GetObject().Children(), [](const Object* child) {
            return child->Get<MagicCarpetCatcher>() != nullptr;
        });
    };
    // The opacity of both arrows together: 0 when both are hidden, 2 when both are fully shown.
    const auto hints = [](const MagicCarpetCatcher& carpet) {
        return carpet.leftArrow->color.a + carpet.rightArrow->color.a;
    };
    // A handle, so that it can be asked later whether the first carpet is gone.
    const Handle<MagicCarpetCatcher> first = wizard.magicCarpet;
    ASSERT_TRUE(first);
    EXPECT_EQ(hints(*first), 0);  // Long after his fly-in.

    Cast(SPELL::GUN_HAT, 1);
    const Handle<MagicCarpetCatcher> second = wizard.magicCarpet;
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(carpetsUnderHim(), 1);  // He jumps from the first; the second is on its way.
    driver.Wait(60);
    EXPECT_FALSE(first);
    EXPECT_EQ(carpetsUnderHim(), 1);
    driver.Wait(70);
    EXPECT_EQ(hints(*second), 2);

    driver.Wait(15 * 60);
    EXPECT_FALSE(wizard.magicCarpet);
    EXPECT_EQ(carpetsUnderHim(), 0);
    Run({"until count:carpet == 0 70"});
}

TEST_F(Spell, TheVortexClosesWithTheSpellExceptOnADragonLevel) {
    for (const std::string level : {"classic", "over_the_rainbow"}) {
        StartEmptyLevel(level);
        Cast(SPELL::DRAGON, 60);
        ASSERT_TRUE(DragonVortex::instance) << level;
        // With the 60 frames before, this makes 1320, past the 1230 that the dragon lasts
        // elsewhere.
        driver.Wait(21 * 60);
        EXPECT_EQ(bool(DragonVortex::instance), level != "classic") << level;
        EXPECT_EQ(Spells::spellDragonActive, level != "classic") << level;
    }
}

TEST_F(Spell, TheVortexsInnermostLayerIsTheLastToShrink) {
    StartEmptyLevel();
    Cast(SPELL::DRAGON, 60);
    const Handle<DragonVortex> vortex = DragonVortex::instance;
    ASSERT_TRUE(vortex);
    const auto scaleOf = [&](int layer) {
        return vortex->vortexSpriteRenderers[layer]->GetObject().localScale.x;
    };
    // The vortex is tested before its scale is read, since it may vanish during the loop. Single
    // frames are needed to stop right when the first layer reaches 0.
    for (int frame = 0; frame < 1500 && vortex && scaleOf(0) > 0; ++frame) driver.Wait(1);
    ASSERT_TRUE(vortex);
    EXPECT_EQ(scaleOf(1), 0);
    EXPECT_GT(scaleOf(2), 0);
    EXPECT_TRUE(Spells::spellDragonActive);
    // One more frame closes the last layer, and the spell must end together with the vortex.
    driver.Wait(1);
    EXPECT_FALSE(vortex || Spells::spellDragonActive);
}

TEST_F(Spell, TheSpikesDarkenTheBalloonsButNotTheirRunes) {
    StartEmptyLevel();
    Cast(SPELL::SPIKE, 30);
    const Vec2 middle{0, 100};
    // The rune is a plain upright line, so the middle of the balloon lies on its stroke and can be
    // sampled there.
    Spawn({.spawnSpeed = 0,
           .element = ELEMENT::REGULAR,
           .balloonsDefs = {{.shape = Rune::VERT_LINE}}},
          middle);
    driver.Wait(30);
    const Object& balloon = *Scene::Find("balloon");
    SpritePixels pixels;
    float darkest = 1;
    for (int i = 0; i < 40; ++i) {
        driver.Wait(1);
        const Color rune = pixels.Seen(balloon.Position());  // The middle of the stroke.
        darkest = std::min(darkest, balloon.Get<SpriteRenderer>()->color.r);
        // The lowest of the three channels is near 1 only if the rune is still almost white.
        EXPECT_GT(std::min({rune.r, rune.g, rune.b}), 0.95f) << "frame " << i;
    }
    EXPECT_LT(darkest, 0.8f);  // The balloon itself still throbs.
}

TEST_F(Spell, TheEggClearsTheScreenAndABoosterAddsToTheStock) {
    StartEmptyLevel();
    HoveringKnight({0, 100});
    Instantiate(DragonEgg, GameController::Root());
    Instantiate(Booster(SPELL::LIFE), GameController::Root());
    Run({"wait 1", "tap 0,0", "until elements == 0 60"});
    EXPECT_EQ(Spells::GetSpellCount(SPELL::LIFE), 1);
    // FROG has no stock, and asking for it throws where a count of 0 might be expected.
    EXPECT_THROW(Spells::GetSpellCount(SPELL::FROG), std::out_of_range);
}

TEST_F(Spell, TheFairyRevivesTheWizardOnce) {
    StartEmptyLevel();
    CollectFairyAndDie();
    Run({"tap use_fairy", "tap 0,-146", "until gameOver == 0 600", "expect levelFailed == 0",
         "expect dead == 0", "expect timeScale == 1", "expect elements == 0", "wait 300",
         "expect screen == game"});
    // A kill after the revival shows that the game can really be played on and not just that its
    // flags are back.
    Spawn(ELEMENT::REGULAR, {Rune::V});
    Run({"draw V", "expect killCount == 1"});
    // The second death has to lead straight to the end, with no further offer of the fairy.
    Spawn(ELEMENT::REGULAR, {Rune::Z}, {100, -190});
    Run({"until popup == GAME_OVER 900", "expect lives == 4"});  // One run, one life.
}

TEST_F(Spell, DecliningTheFairyEndsTheGameOnce) {
    StartEmptyLevel();
    CollectFairyAndDie();
    GameController::coinCount = 7;
    // The taps after the refusal fall where buttons might still answer. The coins must be paid out
    // once: 7 and not 14.
    Run({"tap no_fairy", "tap 0,-82", "tap 0,-146", "until popup == GAME_OVER 600", "wait 400",
         "expect coins == 7"});
}

using SpellInWindow = GameInWindow;

// Their pivots stand on the edges of the view, however wide it is.
TEST_P(SpellInWindow, TheUnicornsAndTheirCloudsStayInViewFromArrivalToDeparture) {
    StartEmptyLevel();
    Spells::TriggerSpellWithoutUsingInventory(SPELL::UNICORN);
    driver.Wait(1);
    // Handles, since the unicorns leave during the test and are expected to be gone at its end.
    std::vector<Handle<SpriteRenderer>> unicorns;
    for (const Object* effect : EffectController::instance->GetObject().Children()) {
        if (effect->Get<UnicornAnim>()) unicorns.push_back(effect->Get<SpriteRenderer>());
    }
    ASSERT_EQ(unicorns.size(), 2u);

    // Starts far below zero, so the first picture measured replaces it.
    float overshoot = -1e9f;  // The most that any picture reached past a side.
    const auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            driver.Wait(1);
            for (const auto& unicorn : unicorns) {
                if (!unicorn || !unicorn->sprite) continue;
                const Rect drawn = unicorn->Bounds();
                // Positive only past an edge: with the left edge at -200, a picture that starts at
                // -203 gives 3.
                overshoot = std::max({overshoot, GameCamera::worldCameraBottomLeft.x - drawn.min.x,
                                      drawn.max.x - GameCamera::worldCameraTopRight.x});
            }
        }
    };
    watch(120);  // Leaning in, then waiting.
    // A knight below the rainbow: they bow out.
    Spawn({.spawnSpeed = 0, .element = ELEMENT::REGULAR, .balloonsDefs = {{.shape = Rune::S}}},
          {0, 0});
    watch(60);
    EXPECT_LE(overshoot, 0);
    EXPECT_FALSE(std::ranges::any_of(unicorns, [](const auto& unicorn) { return bool(unicorn); }));
}

// The test runs once for each window size, as the edges move with the width of the view.
INSTANTIATE_TEST_SUITE_P(Windows, SpellInWindow, testing::ValuesIn(WINDOW_SIZES), WindowName);

}  // namespace
}  // namespace rune
