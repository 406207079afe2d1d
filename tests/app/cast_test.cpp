/*
 * Sets single figures, or small groups of them, in an otherwise empty level and checks how they
 * are beaten, what they cost when left alone and how they act on the wizard and on each other. One
 * table drives two tests that run for every kind in it, and the rest cover rules of single kinds,
 * spells and level options. Options that the scene reads as it starts need the level to be loaded
 * again after they are set, which the fixture does. The last tests look at the drawing order
 * around the wizard.
 */
#include "game/core/object_helper.h"
#include "game/effects/coin.h"
#include "game/effects/effect_controller.h"
#include "game/objects/balloon.h"
#include "game/objects/cannon.h"
#include "game/objects/magic_carpet_catcher.h"
#include "game/objects/princess.h"
#include "game/objects/projectile.h"
#include "game/spells/extra_life.h"
#include "game/spells/spell_controller.h"
#include "game/wizard/wizard.h"
#include "game/wizard/wizard_anim.h"
#include "game/wizard/wizard_balloons.h"
#include "platform/graphics/stack.h"
#include "platform/scene/scene.h"
#include "recognition/shape_recognition.h"
#include "support/game_test.h"
#include "templates/game/knights.h"

namespace rune {
namespace {

using Rune = BALLOON_SHAPE;

struct CastMember {
    const char* name;
    ELEMENT element;
    // The number of drawings is exact, except for the king, where it is the upper limit.
    int drawings, kills, coins;
    /// Left alone, it costs the run or a point of wall.
    bool landsDeadly;
};

// GoogleTest finds this by the argument's type and prints the name in its messages in place of the
// raw bytes.
void PrintTo(const CastMember& member, std::ostream* out) {
    *out << member.name;
}

// A knight is worth 3 coins in classic.
constexpr CastMember CAST[]{
    {"regular", ELEMENT::REGULAR, 1, 1, 3, true},
    {"golden", ELEMENT::GOLDEN, 1, 1, 3, true},
    {"dark", ELEMENT::DARK, 1, 1, 3, true},
    {"thief", ELEMENT::THIEF, 1, 1, 3, true},
    {"rainbow", ELEMENT::RAINBOW, 1, 1, 3, true},
    {"hostage", ELEMENT::HOSTAGE_KNIGHT, 1, 1, 3, true},
    {"bellows", ELEMENT::BELLOWS, 6, 1, 3, true},
    {"spawner", ELEMENT::SPAWNER, 1, 1, 3, true},
    {"continuous", ELEMENT::CONTINUOUS_SPAWNER, 1, 1, 3, true},
    {"king", ELEMENT::KING, 25, 1, 80, true},
    {"projectile", ELEMENT::PROJECTILE, 1, 0, 0, true},
    {"chest", ELEMENT::CHEST, 5, 0, 25, false},
    {"barrel", ELEMENT::EXPLODING_BARREL, 1, 0, 0, false},
    {"vial", ELEMENT::VIAL, 5, 0, 0, false},
    {"fairy", ELEMENT::FAIRY, 1, 0, 0, false},
    {"spike", ELEMENT::SPIKE, 1, 0, 0, false},
};

class Cast : public GameTest {
protected:
    Cast() { SaveData::spellToDebug = SPELL::FROG; }  // So that a vial has something to carry.
    // The setting is static and would otherwise carry over into the tests that follow.
    ~Cast() override { SaveData::spellToDebug = SPELL::NONE; }

    /// Draws what it shows until it shows no more. Returns how many drawings that took.
    int Beat(const Handle<FallingObject>& object) {
        int drawings = 0;
        // The handle is tested on every pass, because a drawing may have destroyed the object.
        // Frames without a rune add up in idle and a drawing starts the count again, so the loop
        // gives up after about 300 empty frames in a row, not 300 in all.
        for (int idle = 0; object && idle < 300; ++idle) {
            const std::vector<Rune> runes = object->ShownRunes();
            if (runes.empty()) {
                driver.Wait(1);
                continue;
            }
            Draw(ShapeRecognition::GetShapeFromBalloonShape(runes.front()));
            ++drawings;
            idle = 0;
        }
        return drawings;
    }

    /// Starts the empty level again, with a rule of its own.
    void StartWith(const std::function<void(Level&)>& rule) {
        // The first start yields the level to change, and the second load makes the game begin
        // under the changed rule. After 200 frames a wizard who comes by carpet has finished
        // flying in.
        rule(StartEmptyLevel());
        Scene::Load("game");
        driver.Wait(200);
    }

    static void MakeCastle(Level& level) {
        level.levelObjective = Level::OBJECTIVE::CASTLE_DAMAGE_X_HITS;
        // With this off, a knight that lands takes from the wall instead of ending the run at
        // once. The wall of 9 is the figure that the test compares with.
        level.instantDeath = false;
        level.castleWall = 9;
        level.levelTime = 5;
    }
};

class EachOfTheCast : public Cast, public testing::WithParamInterface<CastMember> {};

TEST_P(EachOfTheCast, IsBeatenByDrawingWhatItShows) {
    StartEmptyLevel();
    // A vial gets its runes by itself, so none are handed to it here.
    const bool bringsItsOwn = GetParam().element == ELEMENT::VIAL;
    const auto object = bringsItsOwn ? Spawn(ELEMENT::VIAL, {}, {0, 200})
                                     : Spawn(GetParam().element, {Rune::V}, {0, 200});
    ASSERT_TRUE(object);
    const int drawings = Beat(object);
    // Coins and kills may be counted a while after the last drawing.
    driver.Wait(240);

    // Several of the king's balloons may share a rune.
    EXPECT_LE(drawings, GetParam().drawings);
    // One drawing pops the balloons that share its rune, so the king may fall in fewer than 25
    // drawings, but not in fewer than 5.
    EXPECT_GE(drawings, GetParam().element == ELEMENT::KING ? 5 : GetParam().drawings);
    EXPECT_EQ(GameController::killCount, GetParam().kills);
    EXPECT_EQ(GameController::coinCount, GetParam().coins);
    Run({"expect gameOver == 0", "until elements == 0 300"});
}

TEST_P(EachOfTheCast, LeftAloneEndsTheRunOrCostsWallOnlyIfItIsDeadly) {
    StartEmptyLevel();
    Spawn(GetParam().element, {Rune::V}, {100, -150});
    driver.Wait(300);
    EXPECT_EQ(GameController::IsGameOver(), GetParam().landsDeadly);

    // The same landing again, now against a wall: a deadly kind lowers it below 9 and the run goes
    // on, a harmless one leaves it whole. A landing is never a kill.
    StartWith(MakeCastle);
    Spawn(GetParam().element, {Rune::V}, {100, -150});
    driver.Wait(300);
    EXPECT_FALSE(GameController::IsGameOver());
    EXPECT_EQ(GameController::castleWall < 9, GetParam().landsDeadly);
    EXPECT_EQ(GameController::killCount, 0);
}

// The third argument names each case after its figure. GoogleTest needs these names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(All, EachOfTheCast, testing::ValuesIn(CAST),
                         [](const auto& test) { return test.param.name; });

TEST_F(Cast, BarrelsGoOffInAChainAmongKnights) {
    StartEmptyLevel();
    Spawn(ELEMENT::REGULAR, {Rune::Z}, {-100, 200});
    Spawn(ELEMENT::EXPLODING_BARREL, {Rune::V}, {-100, 100});
    // Everything but the first barrel shows Z, so the V drawn below sets off just that one. The
    // second barrel stands 120 to its right and the last knight another 120 on, so that knight is
    // reached through the chain.
    Spawn(ELEMENT::EXPLODING_BARREL, {Rune::Z}, {20, 100});
    Spawn(ELEMENT::REGULAR, {Rune::Z}, {140, 100});
    Draw(SHAPE::V);
    EXPECT_GE(GameController::killCount, 2);
    Run({"until elements == 0 200", "expect gameOver == 0"});
}

TEST_F(Cast, ABombSparesTheRunOnlyIfItHitsSomething) {
    StartEmptyLevel();
    Spawn(ELEMENT::BOMB_TRAP_VERT, {Rune::V}, {0, 200});
    Draw(SHAPE::V);
    // With nothing else on the field the bomb's blast hits no one, and that ends the run.
    Run({"until gameOver > 0 200"});

    StartEmptyLevel();
    Spawn(ELEMENT::REGULAR, {Rune::Z}, {0, 100});
    Spawn(ELEMENT::BOMB_TRAP_VERT, {Rune::V}, {0, 200});
    Draw(SHAPE::V);
    // The knight was never drawn, as it shows Z. The blast took it, and the bomb itself makes up
    // the second kill.
    Run({"until elements == 0 200", "expect killCount == 2", "expect gameOver == 0"});

    // Left undrawn, this kind goes by without harm.
    Spawn(ELEMENT::BOMB_TRAP, {Rune::V});
    Run({"until elements == 0 900", "expect gameOver == 0"});
}

TEST_F(Cast, AChainedPrincessFallsWhenABombTakesHerKnight) {
    StartEmptyLevel();
    Spawn(ELEMENT::HOSTAGE_KNIGHT, {Rune::Z, Rune::Z, Rune::Z, Rune::Z}, {0, 100});
    // The knight is given four runes, but the princess chained to him shows three.
    EXPECT_EQ(Scene::Find("princess")->Get<Princess>()->ShownRunes().size(), 3);
    Spawn(ELEMENT::BOMB_TRAP_VERT, {Rune::V}, {0, 200});
    Draw(SHAPE::V);
    Run({"until dead == 1 300", "expect levelFailed == 1"});
}

TEST_F(Cast, ABeatenKnightScoresOnlyOnce) {
    StartEmptyLevel();
    Spawn(ELEMENT::RAINBOW, {Rune::V, Rune::Z}, {0, 200});
    Spawn(ELEMENT::BELLOWS, {}, {100, 200});
    for (int i = 0; i < 9; ++i) {
        // Both shapes are registered in the same frame, without the frames that a drawn stroke
        // takes. The table has a bellows fall after six drawings, so nine rounds go on past its
        // end, and drawings that find a beaten knight must not count him again.
        GameController::instance->RegisterDrawing(SHAPE::V);
        GameController::instance->RegisterDrawing(SHAPE::VERT_LINE);
        driver.Wait(5);
    }
    EXPECT_EQ(GameController::killCount, 2);

    // A bolt just after the drawing finds the knight already falling.
    StartEmptyLevel();
    Spawn(ELEMENT::REGULAR, {Rune::V}, {0, 200});
    Draw(SHAPE::V);
    SpellController::TriggerSpellWithoutUsingInventory(SPELL::BOLT);
    Run({"until elements == 0 300", "expect killCount == 1"});

    // Fast forward drops the one that the bolt holds, before it thaws.
    StartEmptyLevel();
    Spawn(ELEMENT::REGULAR, {Rune::V}, {0, 200});
    SpellController::TriggerSpellWithoutUsingInventory(SPELL::BOLT);
    Run({"wait 5"});
    SpellController::TriggerSpellWithoutUsingInventory(SPELL::FAST_FORWARD);
    Run({"until elements == 0 300", "expect killCount == 1"});
}

TEST_F(Cast, ASausageIsDrawnFromTheBottomAndAWrongRuneProvokesItsSpawner) {
    StartEmptyLevel();
    Level::SpawnElement info{.spawnSpeed = 0.2f, .lane = LANE::LANE2, .element = ELEMENT::SPAWNER};
    // The last rune in the list hangs at the bottom. So the first Z is wrong and provokes the
    // spawner, which makes three elements with the two projectiles it throws. V then takes the
    // bottom rune, and the next Z the one left.
    info.balloonsDefs = {{.type = BALLOON_TYPE::SAUSAGE, .extraBalloons = {Rune::Z, Rune::V}}};
    // The projectiles carry a loop, so the drawings of Z and V do not touch them.
    info.secondBalloonsDefs = info.thirdBalloonsDefs = {{.shape = Rune::LOOP}};
    Spawn(info, {0, 100});
    Run({"wait 160", "draw Z", "wait 40", "expect elements == 3", "draw V", "expect killCount == 0",
         "draw Z", "expect killCount == 1"});

    Run({"level zen", "expect count:projectile == 0"});
}

TEST_F(Cast, ASpawnerThrowsOnWithoutTheProjectilesThatWereTakenFromIt) {
    StartEmptyLevel();
    const auto spawner = Spawn({.spawnSpeed = 0,
                                .element = ELEMENT::CONTINUOUS_SPAWNER,
                                .balloonsDefs = {{.shape = Rune::Z}}},
                               {0, 100});
    // Two projectiles are the most the spawner is waited for, both here and after they are taken
    // away. If it still held the lost ones as its own, no new pair would come.
    Run({"until count:projectile == 2 200"});
    // As the remover below the screen takes them from a knight that sinks in time attack.
    for (Object* child : spawner->GetObject().Children()) {
        if (auto* projectile = child->Get<Projectile>()) projectile->DestroyAndCleanUp();
    }
    Run({"wait 60", "until count:projectile == 2 200", "draw Z", "expect killCount == 1"});
}

TEST_F(Cast, TheThiefStealsNoMoreThanThereIs) {
    StartEmptyLevel();
    GameController::coinCount = 4;
    Spawn(ELEMENT::THIEF, {Rune::V}, {0, 250});
    // The first theft takes 3 of the 4 coins. Another full one would leave -2, so it must stop at
    // 0.
    Run({"wait 70", "expect coinCount == 1", "wait 150", "expect coinCount == 0"});
}

TEST_F(Cast, TheSpyCatchesTheWizardButNotDuringAPause) {
    StartEmptyLevel();
    Spawn(ELEMENT::SPY, {Rune::V});
    Run({"wait 200", "draw V", "expect killCount == 1", "until elements == 0 200"});
    Spawn(ELEMENT::SPY, {Rune::V});
    // The pause lasts 900 frames, more than twice the 400 in which the spy must catch the wizard
    // once play goes on. If it kept moving meanwhile, he would be dead at the first check.
    Run({"wait 200", "tap pause", "wait 900", "tap continue", "expect dead == 0",
         "until dead == 1 400"});
}

TEST_F(Cast, TheCatcherMustBeUnderAFallingPrincess) {
    StartWith([](Level& level) { level.magicCarpetCatcher = true; });
    Spawn(ELEMENT::PRINCESS, {}, {100, 150});
    // Two drawings bring the catcher under the princess on the right. It stays there, so the one
    // who falls in the middle next has nothing beneath her.
    Run({"draw ARROW_RIGHT", "draw ARROW_RIGHT", "until elements == 0 500",
         "expect gameOver == 0"});
    Spawn(ELEMENT::PRINCESS, {}, {0, 150});
    Run({"until dead == 1 500"});
}

TEST_F(Cast, AWizardOnACarpetDiesOfATouchUnlessHeSteersClear) {
    StartWith([](Level& level) {
        level.magicCarpet = true;
        level.mcHeight = Level::MC_HEIGHT::HIGH;
    });
    Spawn(ELEMENT::REGULAR, {Rune::V}, {0, 200});
    // The wizard moves left and the knight in the middle sinks past him. Drawing V then removes
    // that knight, so the death below can come only from the second one, in the wizard's new lane.
    Run({"draw ARROW_LEFT", "wait 150", "expect dead == 0", "draw V"});
    Spawn(ELEMENT::REGULAR, {Rune::V}, {-100, 200});
    Run({"until dead == 1 150"});
}

TEST_F(Cast, AWizardOnACarpetDiesOfABombEvenAsItGoesOff) {
    StartWith([](Level& level) { level.magicCarpet = true; });
    SpellController::spellExtraLifeActive = true;  // Spares him while it hangs beside him.
    const auto bomb = Spawn(
        {.spawnSpeed = 0, .element = ELEMENT::BOMB_TRAP_VERT, .balloonsDefs = {{.shape = Rune::V}}},
        {0, -230});
    GameController::instance->RegisterDrawing(SHAPE::V);  // Below the floor, it goes off at once.
    // His carpet bobs; he sits well within reach of it.
    GameController::currentCharacter->SetPosition(bomb->Position() + Vec2(0, 35));
    SpellController::spellExtraLifeActive = false;
    Run({"expect count:bomb == 1", "until dead == 1 5"});
}

TEST_F(Cast, TheWizardFliesInAboveTheFieldAndThenDrawsAtHisOwnOrders) {
    // Set on a level that has already begun, so the wizard now on the field still walks. The
    // carpet comes with the load further down.
    StartEmptyLevel().magicCarpet = true;
    // Body, head and carpet.
    const auto orders = [] {
        const Wizard& wizard = *GameController::currentCharacter;
        return std::array{wizard.Get<SpriteRenderer>()->order,
                          wizard.Get<WizardGenericAnim>()->head->Get<SpriteRenderer>()->order,
                          wizard.magicCarpet->Get<SpriteRenderer>()->order};
    };
    const Wizard& walker = *GameController::currentCharacter;
    // The usual orders are read from the walking wizard, and the carpet's from one made outside
    // the view, as a wizard on foot gives none to read.
    const std::array own{walker.Get<SpriteRenderer>()->order,
                         walker.Get<WizardGenericAnim>()->head->Get<SpriteRenderer>()->order,
                         Instantiate(Prefabs().magicCarpetPrefab, GameController::Root(), {0, -500})
                             .Get<SpriteRenderer>()
                             ->order};
    // If the usual orders were the same as those in flight, the comparison at the end would prove
    // nothing.
    ASSERT_NE(own, (std::array{500, 510, 495}));

    Scene::Load("game");
    driver.Wait(60);
    // At 60 frames he is still flying in, drawn above the field. At 200 he has arrived and is back
    // to his own orders.
    EXPECT_EQ(orders(), (std::array{500, 510, 495}));
    driver.Wait(140);
    EXPECT_EQ(orders(), own);
}

TEST_F(Cast, OnlyTheCannonPopsIron) {
    StartWith([](Level& level) { level.cannon = true; });
    // Two drawings raise the cannon to the top lane, level with the knight that is placed next.
    Run({"draw DELTA", "draw DELTA", "wait 30"});
    EXPECT_EQ(GameController::instance->cannonObject->Get<Cannon>()->currentLane,
              Cannon::LANE::TOP);
    Spawn(ELEMENT::REGULAR, {Rune::INDESTRUCTIBLE}, {0, 147});
    Run({"draw HORIZ_LINE", "until killCount == 1 40"});
}

TEST_F(Cast, LimitedAndPairedSpellsRefuseDrawings) {
    StartWith([](Level& level) {
        level.limitedSpells = true;
        level.limitedSpellsAmount = 1;
    });
    Spawn(ELEMENT::REGULAR, {Rune::V});
    // The Z matches no balloon but still uses up the one spell allowed, so the V that would have
    // beaten the knight is refused.
    Run({"draw Z", "draw V", "expect killCount == 0"});

    StartWith([](Level& level) { level.twoSpells = true; });
    // Copied before drawing, because the shape on offer changes once it has been used.
    const SHAPE shown = GameController::instance->twoSpellsLeftShape;
    Spawn(ELEMENT::REGULAR, {Rune::Z});
    Spawn(ELEMENT::REGULAR, {ShapeRecognition::GetBalloonShapeFromShape(shown)});
    Draw(SHAPE::Z);
    Draw(shown);
    EXPECT_EQ(GameController::killCount, 1);
    EXPECT_NE(GameController::instance->twoSpellsLeftShape, shown);
}

TEST_F(Cast, TheWizardDiesWithTheLastOfHisOwnBalloons) {
    StartWith([](Level& level) { level.balloonWizard = true; });
    // The first shape is read anew on every turn, as each drawing takes a balloon off him. The
    // check before each of the three drawings shows that he lives until the last one.
    const auto& own = *GameController::instance->wizardBalloonsObject->Get<WizardBalloons>();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(GameController::IsGameOver());
        Draw(own.selectedShapes.front());
    }
    Run({"expect dead == 1", "expect levelFailed == 1"});
}

TEST_F(Cast, AKnightOfPartsMovesAsOneAndLeavesNoCoins) {
    StartEmptyLevel();
    // Made straight from its template rather than through Spawn, so its balloons have to be set up
    // by hand.
    auto& knight = *Instantiate(ComponentKnight, GameController::Root(), {0, 100}).Get<Enemy>();
    knight.SetupBalloonsWithDefList(std::vector<BALLOON_DEF>{{.shape = Rune::V}}, 60);
    Draw(SHAPE::V);
    // The purse is a part of its own and must start its animation along with the knight.
    EXPECT_EQ(knight.GetObject().Find("purse")->Get<AnimBase>()->GetCurrentAnimId(), ANIM_ID::POP);
    Run({"until elements == 0 200", "expect killCount == 1", "expect coinCount == 0"});
}

/// Frame by frame, of what `shown` picks: how often it was drawn, how often in front of the
/// wizard, and how often see-through.
struct Sightings {
    int seen = 0, inFront = 0, seeThrough = 0;
};

// The filter is a plain function pointer, so a lambda passed here must not capture anything. One
// object adds to the counts once for every matching entry in every frame.
Sightings WatchBesideTheWizard(drive::Driver& driver, int frames, bool (*shown)(const Object&)) {
    const auto* body = GameController::currentCharacter->Get<SpriteRenderer>();
    std::vector<StackEntry> stack;
    Sightings sightings;
    for (int frame = 0; frame < frames; ++frame) {
        driver.Wait(1);
        CollectStack(stack);
        // The stack runs from back to front, so entries past the wizard's are drawn over him. Were
        // he missing, the search would give the end and nothing would count as in front.
        const auto wizard =
            std::ranges::find(stack, body, [](const StackEntry& entry) { return entry.component; });
        for (auto entry = stack.begin(); entry != stack.end(); ++entry) {
            if (!shown(entry->component->GetObject())) continue;
            ++sightings.seen;
            sightings.inFront += entry > wizard;
            // Opacity and alpha multiply: 1 times 1 is whole, while 0.5 times 1 gives 0.5 and
            // counts as see-through.
            sightings.seeThrough +=
                entry->opacity * static_cast<Graphic*>(entry->component)->color.a < 1;
        }
    }
    return sightings;
}

// A knight's pieces land about the wizard: behind him, and each one whole until it is gone.
TEST_F(Cast, DebrisStaysBehindTheWizardAndNeverShowsThroughItself) {
    StartEmptyLevel();
    Spawn(ELEMENT::REGULAR, {Rune::V}, {0, -120});
    Draw(SHAPE::V);
    const Sightings pieces = WatchBesideTheWizard(
        driver, 300, [](const Object& object) { return object.Get<Debris>() != nullptr; });
    // Without this the two zeros below would also hold if no piece had ever been drawn.
    EXPECT_GT(pieces.seen, 0);
    EXPECT_EQ(pieces.inFront, 0);
    EXPECT_EQ(pieces.seeThrough, 0);
    // After 300 frames the pieces must be gone, not just hidden.
    EXPECT_EQ(EffectController::instance->GetObject().GetInChildren<Debris>(), nullptr);
}

TEST_F(Cast, AKnightBurningOnTheLavaAtTheWizardsFeetStaysBehindHim) {
    StartEmptyLevel();
    SpellController::TriggerSpellWithoutUsingInventory(SPELL::LIFE);
    driver.Wait(100);  // The lava has risen.
    ASSERT_TRUE(SpellController::spellExtraLifeActive);
    // Right at the wizard's feet, so that the flames overlap him and a wrong order would show. The
    // spell that raised the lava also keeps this landing from ending the run.
    Spawn(ELEMENT::REGULAR, {Rune::V}, {0, -150});
    const Sightings flames = WatchBesideTheWizard(driver, 200, [](const Object& object) {
        return object.Get<ExtraLifeEnemyBurnAnim>() != nullptr;
    });
    EXPECT_GT(flames.seen, 0);
    EXPECT_EQ(flames.inFront, 0);
    EXPECT_FALSE(GameController::IsGameOver());
}

}  // namespace
}  // namespace rune
