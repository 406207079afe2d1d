/*
 * Drives levels and campaign maps from source text, through the compiler, into the running game,
 * and checks both what is played and what is refused. Most level tests build a small source,
 * compile and load it, then draw elements one at a time and compare them with the columns. Where
 * the compiler would object first, a grid is built by hand or a compiled one is edited, so that
 * the game's own load checks are reached. Map tests edit a compiled map, serialize it and read the
 * bytes back. Draws depend on the static counters of the run, so tests set those before drawing.
 */
#include "level/level.h"

#include <array>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "level/map_file.h"
#include "level/run_state.h"
#include "level/timeline.h"
#include "level_compiler/compiler.h"
#include "platform/core/resources.h"
#include "player/save_data.h"
#include "support/engine_test.h"
#include "support/kept.h"
#include "support/level_folder.h"

namespace rune {
namespace {

using enum BALLOON_SHAPE;
using testing::ElementsAre;

/// Its settings are on line 1, its columns on line 2 and its properties from line 4.
std::string Source(std::string_view columns, std::string_view settings = "",
                   std::string_view properties = "time = 2") {
    return fmt::format("settings = [{}]\ncolumns = [{}]\n[properties]\n{}", settings, columns,
                       properties);
}

/// Its picture has a row a line from line 1, and its road is on the line after.
std::string MapSource(std::initializer_list<std::string> rows, std::string_view road) {
    // `rows` must hold at least one row, since `pop_back` on an empty string is undefined.
    std::string picture;
    for (const std::string& row : rows) picture += fmt::format("'{}',\n", row);
    picture.pop_back();
    return fmt::format(
        "picture = [{}]\nroad = [{}]\n[legend]\n'.' = 'meadow'\n"
        "'1' = 'checkpoint_meadow'",
        picture, road);
}

// Gives each test a `Level` on an object of its own, a fixed random seed and spawn counters that
// start at zero.
class LevelTest : public EngineTest {
protected:
    // Member initializers run before this body, so `run` is built from the counters before they
    // are zeroed here. The seed makes the tests that count random draws repeatable.
    LevelTest() {
        Random::Seed(1);
        RunState::killCount = RunState::totalElementsSpawned = 0;
    }

    // An exception from either step passes through. If the compiler throws, `level.Load` is not
    // reached, so a test of the game's own checks has to call `level.Load` itself with a file made
    // some other way.
    void Load(const std::string& source) { level.Load(CompileLevel(source, "test")); }

    // Reads the element at the current place first and moves on after, so a test that sets
    // `spawnIndex` gets that very column from the next call.
    Level::SpawnElement Next() {
        Level::SpawnElement info = level.GetElementToSpawn();
        level.ProgressTimeline();
        return info;
    }

    // Makes exactly `instructions` draws; zero or a negative number makes none. Draws that yield
    // nothing are counted too, under `ELEMENT::NONE`. The map is returned by value, so a caller
    // can index the result directly, and an element that was not drawn reads as 0.
    std::map<ELEMENT, int> Tally(int instructions) {
        std::map<ELEMENT, int> counts;
        while (instructions-- > 0) ++counts[Next().element];
        return counts;
    }

    /// What a level reads of the run, and what the tests set of it.
    const Kept run{
        RunState::killCount,       RunState::comboCount,           RunState::castleWall,
        RunState::timeLeft,        RunState::totalElementsSpawned, RunState::fairiesCollected,
        SpawnCounters::lastGolden, SpawnCounters::lastDark,        SpawnCounters::lastThief,
        SpawnCounters::lastSpell,  SpawnCounters::lastChest,       SpawnCounters::lastVial,
        SaveData::spellToDebug};
    // The test framework builds a new fixture for each test, so loads within one test replace each
    // other on the same `Level`, while nothing of it carries over to the next test.
    Level& level = NewObject().Add<Level>();
};

// Each column shows one way of writing balloons: loose shapes, a group, a sausage, loose shapes
// with a tile of several, and a second set.
TEST_F(LevelTest, ColumnsBecomeBalloonSets) {
    Load(
        Source("'v v z v', 'group v timed bal_group1', 'sausage z bal_group2 v', 'v bal_group1', "
               "'dark v secondary_group z loop'"));
    // Columns count from 0 here but from 1 in error messages. The explicit return type yields a
    // reference into the level's keyframes rather than a copy.
    const auto sets = [&](int column) -> const auto& {
        return level.keyframes[column].groupsDistribution;
    };

    // Three of the four loose tiles are `v`, and equal ones are merged into a single entry of
    // weight 3 / 4.
    EXPECT_NEAR(sets(0).GetProbabilityAtIndex(0), 0.75, 1e-6);
    // `timed` applies to the `v` before it alone. `bal_group1` fills one slot with three shapes to
    // choose from, not three slots.
    EXPECT_EQ(sets(1).GetValueAtIndex(0)->elements,
              (std::vector<GROUP_DEF::Slot>{{{.shape = V, .timed = true}},
                                            {{DELTA}, {HORIZ_LINE}, {VERT_LINE}}}));
    // `z` gives the first shape, `bal_group2` the next three (GAMMA, LOOP, Z) and `v` the last:
    // inside a sausage, a tile of several shapes adds them in sequence instead of offering a
    // choice.
    EXPECT_THAT(sets(2).GetValueAtIndex(0)->elements[0][0].extraBalloons,
                ElementsAre(Z, GAMMA, LOOP, Z, V));
    // A tile of several shapes grows the set before it, for both of its entries.
    EXPECT_EQ(sets(3).GetValueAtIndex(0)->elements.size(), 2u);
    EXPECT_EQ(sets(3).GetValueAtIndex(1)->elements.size(), 2u);

    // Jumps straight to the fifth column, the one with `dark`.
    level.spawnIndex = 4;
    RunState::killCount = SpawnCounters::lastDark + 2;  // Or he is held back.
    const auto dark = Next();
    // The column does have a `v` in its first set, but this element draws from its second set
    // only, so the first comes back empty.
    EXPECT_TRUE(dark.balloonsDefs.empty());
    EXPECT_THAT(dark.secondBalloonsDefs, ElementsAre(BALLOON_DEF{Z}, BALLOON_DEF{LOOP}));
}

// The tiles are read from the given index towards 0, so modifiers stand at lower indexes than the
// balloon they change.
TEST(Timeline, ATileCanBeReadAsLooseBalloons) {
    const std::string_view upward[] = {"bal_v", "bal_sausage", "blank", "timed", "bal_group2"};
    RandomDistribution<BALLOON_DEF> balloons;
    // The result is the number of tiles used, not of balloons made: `bal_group2`, `timed` and
    // `blank` are three. A caller steps on by it, here from index 4 to 4 - 3 = 1, where the next
    // call starts.
    EXPECT_EQ(Timeline::ProcessBalloon(upward, 4, balloons), 3);
    // `bal_sausage` and the `bal_v` that it takes in are two tiles, though they make a single
    // balloon.
    EXPECT_EQ(Timeline::ProcessBalloon(upward, 1, balloons), 2);
    // Three entries from the group and one from the sausage. The second call adds to the
    // distribution and does not replace what was there.
    ASSERT_EQ(balloons.distribution.size(), 4u);
    // The last of the group's shapes carries both modifiers, so they reach past the first shape of
    // the tile they follow.
    EXPECT_EQ(balloons.GetValueAtIndex(2), (BALLOON_DEF{.shape = Z, .timed = true, .blank = true}));
    EXPECT_THAT(balloons.GetValueAtIndex(3).extraBalloons, ElementsAre(V));
}

// Four slots draw from the same three shapes, so three balloons can differ and the fourth has to
// repeat one.
TEST_F(LevelTest, AKnightsBalloonsDifferWhileTheyCan) {
    Load(Source(
        "'regular2 lane_right speed_075 group bal_group1 bal_group1 bal_group1 bal_group1'"));
    // The draws are random, so one lucky knight would prove little; the column is played twenty
    // times.
    for (int i = 0; i < 20; ++i) {
        auto knight = Next();
        // 0.75 has an exact binary form, so comparing the speed with `==` is sound.
        EXPECT_EQ(std::tie(knight.element, knight.lane, knight.spawnSpeed),
                  std::tuple(ELEMENT::REGULAR, LANE::LANE3, 0.75f));
        ASSERT_EQ(knight.balloonsDefs.size(), 4u);
        // Only the first three can be told apart from each other. With the repeated one gone, the
        // rest must be the three shapes in some order.
        knight.balloonsDefs.pop_back();
        EXPECT_THAT(knight.balloonsDefs,
                    testing::UnorderedElementsAre(BALLOON_DEF{DELTA}, BALLOON_DEF{HORIZ_LINE},
                                                  BALLOON_DEF{VERT_LINE}));
    }
}

// The second column is the mark, the third is empty and the fourth sends play back.
TEST_F(LevelTest, RewindsToItsMarkAndTheNextLevelForgetsIt) {
    Load(Source("'king', 'mark stop1 king', '', 'rewind princess'"));
    EXPECT_EQ(Next().element, ELEMENT::KING);
    // A lap is two draws, the marked column and the empty one. The rewind column takes no draw of
    // its own, so its princess does not appear; if it did, the second lap would be one column out
    // of step and its empty frame would not come when expected.
    for (int lap = 0; lap < 2; ++lap) {
        EXPECT_EQ(Next().stopSpawning, 0);
        EXPECT_TRUE(Next().emptyFrame);
    }
    // `3x` repeats its column, which makes four. Eight draws go round twice, with one princess a
    // round.
    Load(Source("'3x king', 'princess'"));
    EXPECT_EQ(Tally(8)[ELEMENT::PRINCESS], 2);
}

// The chest may come only after enough kills since the last one: a gap of 9 holds it back and a
// gap of 10 lets it through.
TEST_F(LevelTest, GroupsDrawByWeightAndHoldBackWhatCameLately) {
    Load(Source("'groupstart king', 'chest probability2', 'groupend'"));
    SpawnCounters::lastChest = 0;
    RunState::killCount = 9;
    EXPECT_EQ(Tally(100)[ELEMENT::CHEST], 0);
    RunState::killCount = 10;
    // Out of 5,000 draws the chest is to get 3 in 5 and nothing 1 in 5, which leaves 1 in 5 for
    // the king. So `probability2` makes a column weigh three times a plain one, and the `groupend`
    // column takes part as an empty entry.
    auto counts = Tally(5000);
    // The standard deviation is about 35 draws, the root of 5,000 * 0.6 * 0.4, so a margin of 150
    // is over four of them. For the empty draws it is about 28.
    EXPECT_NEAR(counts[ELEMENT::CHEST], 3000, 150);
    EXPECT_NEAR(counts[ELEMENT::NONE], 1000, 150);
}

// Only the end values are set. The ramps start at the defaults, a gravity of 100 and a spawn
// period of 60.
TEST_F(LevelTest, RampsRunOverElementsOrTimeAndHoldTheirEnds) {
    const char* ramps = "time = 2\ngravity_end_value = 200\nspawn_rate_end_value = 35";
    Load(Source("'king'", "", ramps));
    RunState::totalElementsSpawned = 80;
    // 150 is halfway from 100 to 200, so 80 elements are half of the default range.
    EXPECT_EQ(level.CurrentGravity(), 150);
    // Halfway from 60 to 35 is 47.5, of which the fraction is dropped.
    EXPECT_EQ(level.CurrentSpawnSpeed(), 47);
    // Far past the end of the range, the value stays at its end instead of growing on.
    RunState::totalElementsSpawned = 999;
    EXPECT_EQ(level.CurrentGravity(), 200);

    Load(Source("'king'", "'mode_timeattack'", ramps));
    // Time attack runs the ramp over the clock. With 2 minutes in all and 90 seconds left, 30 of
    // 120 have passed, a quarter of the way from 100 to 200.
    RunState::timeLeft = 90;
    EXPECT_EQ(level.CurrentGravity(), 125);
}

// One state of the run is scored under five objectives, each of which reads a different part of
// it.
TEST_F(LevelTest, StarsFollowTheObjective) {
    // Set once, ahead of the loop, so the expectations also rest on `Load` leaving these values as
    // they are.
    RunState::killCount = 25;
    RunState::comboCount = 9;
    RunState::castleWall = 5;
    RunState::timeLeft = 29.5f;
    // `one`, `two` and `three` are the star thresholds. For kills, 25 passes 10 and 20 but not 30,
    // giving two stars and a bar at 25 / 30. For survival the thresholds fall, as less time left
    // is better: 29.5 seconds is within 60 and 30 but not 0. Its score drops the fraction, and its
    // first mark is 1 - 60 / 120 = 0.5 of the two minutes. The classic mode has no stars, so its
    // thresholds of 0 must not count as reached.
    const struct {
        const char* mode;
        int one, two, three, stars, score;
        float firstMark, progress;
    } cases[] = {
        {"'mode_killx'", 10, 20, 30, 2, 25, 1 / 3.f, 25 / 30.f},
        {"'mode_getxcombos'", 10, 20, 30, 0, 9, 1 / 3.f, 0.3f},
        {"'mode_castlexhits'", 1, 3, 5, 3, 5, 0.2f, 1},
        {"'mode_survivextime'", 60, 30, 0, 2, 29, 0.5f, 1 - 29.5f / 120},
        {"'mode_classic'", 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Load(Source("'king'", c.mode,
                    fmt::format("time = 2\none_star = {}\ntwo_stars = {}\nthree_stars = {}", c.one,
                                c.two, c.three)));
        EXPECT_EQ(level.GetNumberOfStars(), c.stars);
        EXPECT_EQ(level.GetCurrentScore(), c.score);
        EXPECT_FLOAT_EQ(level.GetStarProgressPosition(1), c.firstMark);
        EXPECT_FLOAT_EQ(level.GetCurrentProgressOfStars(), c.progress);
        // The argument stands for the saved score, and an equal score is no improvement.
        EXPECT_FALSE(level.IsCurrentScoreBetterThanSaved(c.score));
        // Against a saved score one higher, only survival improves, since there 29 seconds left
        // beats 30. Under the others a lower score is worse.
        EXPECT_EQ(level.IsCurrentScoreBetterThanSaved(c.score + 1),
                  level.levelObjective == Level::OBJECTIVE::SURVIVE_X_TIME);
        EXPECT_EQ(level.instantDeath,
                  level.levelObjective != Level::OBJECTIVE::CASTLE_DAMAGE_X_HITS);
    }
}

// The cannon and the two keyframes tell the first level from those that fail after it, which have
// one keyframe and no cannon. `Load` must therefore finish its checks before it changes anything
// of the level.
TEST_F(LevelTest, AFailedLoadKeepsTheLastLevel) {
    Load(Source("'2x king'", "'special_cannon'"));
    auto timeless = CompileLevel(Source("'king'"), "test");
    // The compiler insists on `time`, so the property is taken out after compiling.
    timeless.properties.clear();
    EXPECT_THROW(level.Load(timeless), PellmarEditor::FormatError);
    EXPECT_THROW(level.LoadLevel("no such level"), ResourceError);
    // A shield for each point would be more than the memory holds.
    auto fortress = CompileLevel(Source("'king'", "'mode_castlexhits'"), "test");
    fortress.properties["castle_health"].i = std::numeric_limits<int>::max();
    EXPECT_THROW(level.Load(fortress), PellmarEditor::FormatError);
    EXPECT_TRUE(level.cannon);
    EXPECT_EQ(level.KeyframesNumber(), 2);
}

/// A grid as the editor would save it, unchecked: columns 1 to `columns` hold `words` from the
/// top down.
PellmarEditor::Level Unchecked(const std::vector<std::string>& words, int columns = 1) {
    // Even an empty word list gets one row, so that `maxY` does not fall to -1.
    const int rows = std::max<int>(1, std::ssize(words));
    // `maxX` and `maxY` are the last valid indexes, not sizes. Column 0 exists as well and stays
    // blank, hence `columns + 1` in the size of the tile vector below.
    PellmarEditor::Level file{.maxX = columns, .maxY = rows - 1};
    file.tileLayers.push_back(
        {"tiles", std::vector<PellmarEditor::TileLayer::Tile>((columns + 1) * rows)});
    for (int x = 1; x <= columns; ++x) {
        // The first word goes to the highest y. With three words they land at y = 2, 1 and 0.
        for (int i = 0; i < std::ssize(words); ++i)
            file.tileLayers[0].tiles[file.GetLocationIndex(x, rows - 1 - i)].tile = words[i];
    }
    // A level without a time is refused, which would hide the reason a case is after.
    file.properties["time"].f = 2;
    return file;
}

/// At the least product of pace and fall.
PellmarEditor::Level Hurried(PellmarEditor::Level file) {
    // 10 * 64 = 640, with both ends of each ramp set alike so that the pair holds throughout the
    // level. A gravity of 63, for 630, is refused in a later test.
    for (const char* name : {"spawn_rate_start_value", "spawn_rate_end_value"})
        file.properties[name].i = 10;
    for (const char* name : {"gravity_start_value", "gravity_end_value"})
        file.properties[name].i = 64;
    return file;
}

/// A sausage of `runes` runes in a set of its own.
std::vector<std::string> Stack(int runes, const char* knight = "enemy_regular",
                               const char* set = "bal_group") {
    // With `runes` at 0 the sausage stays open at the end, and a caller can append tiles that add
    // several runes each.
    std::vector<std::string> words{knight, "bal_v", set, "bal_sausage"};
    words.insert(words.end(), runes, "bal_z");
    return words;
}

/// A knight under a set of `balloons` balloons, in a grid of `rows` rows.
std::vector<std::string> Crowd(int rows, int balloons, const char* knight = "enemy_regular",
                               const char* set = "bal_group") {
    // The `number1` tiles are the rows of the grid, and the knight with its set comes after them.
    // Each such row counts for three carriers, as the totals expected below show: four rows and
    // the knight make 13.
    std::vector<std::string> words{"grid"};
    words.insert(words.end(), rows, "number1");
    words.insert(words.end(), {knight, "bal_v", set});
    words.insert(words.end(), balloons, "bal_z");
    return words;
}

TEST_F(LevelTest, AKeyframeThatCannotBePlayedIsRefusedAtLoad) {
    Load(Source("'2x king'", "'special_cannon'"));
    // The expected messages spell these limits out as 4, 8 and 16, so a change of a constant needs
    // the texts changed too.
    constexpr int ROWS = Timeline::MOST_GRID_ROWS, BALLOONS = Timeline::MOST_BALLOONS_IN_A_SET,
                  RUNES = Timeline::MOST_RUNES_IN_A_SET;
    // The missing set depends on the element: a regular knight needs the first, a dark one the
    // second, a spawner also the third, and a hostage the first even where a second is given. A
    // `bal_group` with nothing in it counts as no set at all.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"enemy_regular"},
         "column 1: \"enemy_regular\" lacks a balloon set that it draws from "
         "(its first set)"},
        {{"enemy_regular", "bal_group"}, "\"enemy_regular\" lacks a balloon set"},
        {{"enemy_dark", "bal_v"}, "(its second set)"},
        {{"enemy_spawner", "bal_v", "bal_secondary_group", "bal_z"}, "(its third set)"},
        {{"enemy_hostage", "bal_secondary_group", "bal_z"}, "(its first set)"},
        {Crowd(ROWS + 1, 1), "column 1: a grid of 5 rows is more than the 4"},
        {Crowd(1, BALLOONS + 1), "column 1: a set of 9 balloons is more than the 8"},
        {Crowd(1, BALLOONS + 1, "enemy_dark", "bal_secondary_group"), "a set of 9 balloons"},
        {Stack(RUNES + 1), "column 1: a set of 17 runes is more than the 16 that one carrier"},
        {Stack(RUNES + 1, "enemy_dark", "bal_secondary_group"), "a set of 17 runes"},
        // 18,360 runes on one knight.
        {[] {
             // Each of these tiles brings nine runes: 2,040 * 9 = 18,360.
             std::vector<std::string> words = Stack(0);
             words.insert(words.end(), 2040, "bal_group_all_extra");
             return words;
         }(),
         "a set of 18360 runes"},
    };
    for (const auto& [words, reason] : cases) {
        // The matcher calls this itself and catches what it throws. The binding is captured by an
        // initializer since not every compiler lets a lambda capture a structured binding
        // directly.
        const auto load = [&, &words = words] { level.Load(Unchecked(words)); };
        EXPECT_THAT(load,
                    testing::ThrowsMessage<PellmarEditor::FormatError>(testing::HasSubstr(reason)))
            << words.front();
    }

    // What one tick spawns through its chains, and what it keeps in the air at the slowest
    // speed setting and the slowest speed of its own.
    std::vector<std::string> chained = Crowd(4, BALLOONS);
    chained.insert(chained.begin(), "group3");
    // In a chain each column adds one carrier, and the twelve of a grid are counted once: 200 + 12
    // = 212, with 8 runes each 1,696. The 500 linked columns give exactly 500, so a chain that
    // comes back to its start ends there and is not counted again.
    const std::pair<PellmarEditor::Level, const char*> crowds[] = {
        {Hurried(Unchecked(chained, 200)),
         "column 1: a tick from here may spawn 212 carriers bearing 1,696 runes, which at the "
         "slowest settings keep some "},
        {Hurried(Unchecked(chained, 300)), "may spawn 312 carriers"},
        // The largest of the last bound: a grid and the knight after it, at four times the crowd.
        {Hurried(Unchecked(Crowd(ROWS, BALLOONS))), "may spawn 13 carriers bearing 104 runes"},
        {Unchecked([&] {
             // At the default pace and gravity, the slow speed alone makes this crowd too large,
             // because each carrier stays in the air for longer.
             std::vector<std::string> slow = Crowd(ROWS, BALLOONS);
             slow.insert(slow.begin(), "set_speed_010");
             return slow;
         }()),
         "may spawn 13 carriers"},
        // A spawner at half speed, which alone would be played, for what it throws while it hangs.
        {Unchecked([&] {
             // The spawner's own balloon and the eight of each set that it throws make 1 + 8 + 8 =
             // 17 runes.
             std::vector<std::string> words{"enemy_continuous_spawner", "bal_group", "bal_z",
                                            "set_speed_05", "bal_secondary_group"};
             words.insert(words.end(), BALLOONS, "bal_v");
             words.push_back("bal_tertiary_group");
             words.insert(words.end(), BALLOONS, "bal_v");
             return words;
         }()),
         "may spawn 3 carriers bearing 17 runes"},
        // A chain that wraps around to the column it started from.
        {Hurried(Unchecked({"group1", "enemy_regular", "bal_v"}, 500)),
         "may spawn 500 carriers bearing 500 runes"},
    };
    // These crowds are reported as `ColumnError`, and the match is on that type as well as on the
    // text.
    for (const auto& [file, reason] : crowds) {
        const auto load = [&, &file = file] { level.Load(file); };
        EXPECT_THAT(load, testing::ThrowsMessage<ColumnError>(testing::HasSubstr(reason)))
            << reason;
    }
    // After all the refusals the level from the top of the test is still in place. The loads that
    // follow do replace it.
    EXPECT_TRUE(level.cannon);
    EXPECT_EQ(level.KeyframesNumber(), 2);
    // What needs no balloons, or has them, is played.
    level.Load(Unchecked({"enemy_king", "enemy_chest"}));
    // At the default pace and fall, a grid of the most rows under the most balloons keeps some
    // 3,500 in the air at the slowest speed setting; one row fewer is played.
    level.Load(Unchecked(Crowd(ROWS - 1, BALLOONS)));
    // Exactly the limit, so the bound is inclusive.
    level.Load(Unchecked(Stack(RUNES)));
    level.Load(Unchecked({"enemy_regular", "set_speed_05", "bal_v"}));
    level.Load(Unchecked({"group1", "enemy_regular", "bal_v"}, 10));
    // At the quickest pace, a row of knights under a balloon each.
    level.Load(Hurried(Unchecked(Crowd(1, 1))));
    // Rows that no grid reads cost nothing.
    level.Load(Unchecked({"number5", "number5", "enemy_king"}));
    // A dark knight does not draw from a first set, so leaving that out is no reason to refuse
    // him.
    level.Load(Unchecked({"enemy_dark", "bal_secondary_group", "bal_v"}));
    RunState::killCount = SpawnCounters::lastDark + 2;
    EXPECT_EQ(Next().secondBalloonsDefs, std::vector<BALLOON_DEF>{{V}});
}

// Every bad value is tried twice: as text for the compiler, and as a number put into a compiled
// file for the game.
TEST_F(LevelTest, TheGameRefusesWhatTheCompilerRefuses) {
    Load(Source("'2x king'", "'special_cannon'"));
    // `written` goes into the source text and `value` into the compiled file; they are the same
    // number in two forms.
    const struct {
        const char* settings;
        const char* name;
        const char* written;
        float value;
        const char* reason;
    } cases[] = {
        {"", "time", "0", 0, "\"time\" is a number of minutes above 0 and at most 60"},
        {"", "time", "-1", -1, "\"time\" is a number"},
        {"", "time", "nan", NAN, "\"time\" is a number"},
        {"", "time", "inf", INFINITY, "\"time\" is a number"},
        {"", "time", "1e30", 1e30f, "\"time\" is a number"},
        {"", "time", "60.01", 60.01f, "\"time\" is a number"},
        {"", "castle_health", "-1", -1, "a castle's health cannot be negative"},
        {"'mode_castlexhits'", "castle_health", "0", 0, "\"castle_health\" is divided by"},
        {"'mode_killx'", "three_stars", "0", 0, "\"three_stars\" is divided by"},
        {"'mode_getxcombos'", "three_stars", "0", 0, "\"three_stars\" is divided by"},
        {"", "classic_range", "0", 0, "\"classic_range\" is divided by"},
        // Against a default period of 60 and a default gravity of 100.
        {"", "spawn_rate_end_value", "6", 6,
         "a spawn period of 6 (\"spawn_rate_end_value\") with a gravity of 100 "
         "(\"gravity_start_value\") keeps more in the air than the game can play"},
        {"", "spawn_rate_start_value", "-1", -1,
         "a spawn period of -1 (\"spawn_rate_start_value\")"},
        {"", "gravity_end_value", "10", 10,
         "a spawn period of 60 (\"spawn_rate_start_value\") with a gravity of 10 "
         "(\"gravity_end_value\")"},
        {"", "gravity_start_value", "0", 0,
         "a spawn period of 60 (\"spawn_rate_start_value\") with a gravity of 0 "
         "(\"gravity_start_value\")"},
    };
    // The compiler points at the property's line; the game, given the file unchecked, gives the
    // same reason at load.
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} = {}", c.settings, c.name, c.written));
        const bool time = std::string_view(c.name) == "time";
        const std::string properties = time ? fmt::format("time = {}", c.written)
                                            : fmt::format("time = 1\n{} = {}", c.name, c.written);
        EXPECT_THAT([&] { CompileLevel(Source("'king'", c.settings, properties), "bad"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::StartsWith(fmt::format("bad:{}: {}", time ? 4 : 5, c.reason))));

        // Compiled with valid properties first. The bad value goes in afterwards, past the
        // compiler's check, so that only the game can refuse it.
        auto file = CompileLevel(Source("'king'", c.settings), "test");
        PellmarEditor::PropertyValue& value = file.properties[c.name];
        // Only `time` is given as a float. NaN and infinity occur in its cases alone, which
        // matters because converting either to `int` in the other branch would be undefined.
        if (time) {
            value.f = c.value;
        } else {
            value.i = static_cast<int>(c.value);
        }
        EXPECT_THAT([&] { level.Load(file); }, testing::ThrowsMessage<PellmarEditor::FormatError>(
                                                   testing::HasSubstr(c.reason)));
    }
    // The locks are the balloons of the second set. The `bal_v` is there because a hostage also
    // needs a first set, without which she would be refused for that instead.
    const auto princess = [](int locks) {
        std::vector<std::string> words = {"enemy_hostage", "bal_v", "bal_secondary_group"};
        words.insert(words.end(), locks, "bal_z");
        return Unchecked(words);
    };
    EXPECT_THAT([&] { level.Load(princess(4)); },
                testing::ThrowsMessage<PellmarEditor::FormatError>(
                    testing::HasSubstr("column 1: a princess has room for three locks")));
    // Two negatives make no large product, and a quick pace and a slow fall are taken together
    // even where the ramps reach them at opposite ends.
    for (const char* ramps : {"spawn_rate_end_value = -10\ngravity_end_value = -100",
                              "spawn_rate_end_value = 10\ngravity_start_value = 63"}) {
        // -10 * -100 is 1,000, so a check of the product alone would pass it. The second pair
        // makes 10 * 63 = 630, just under the 640 that is played below.
        EXPECT_THAT(
            [&] { Load(Source("'king'", "", fmt::format("time = 1\n{}", ramps))); },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("keeps more in the air")))
            << ramps;
    }
    EXPECT_TRUE(level.cannon);
    EXPECT_EQ(level.KeyframesNumber(), 2);

    // Up to the edges, and a rule where its objective does not divide by it, are played.
    level.Load(princess(3));
    // These sit on the edges: 60 minutes is allowed, as is any time above 0, and 10 * 64 is the
    // least pair. `three_stars = 0` is refused for kills and combos, but survival does not divide
    // by it.
    for (const char* properties :
         {"time = 60", "time = 0.001", "time = 1\nthree_stars = 0",
          "time = 1\nspawn_rate_start_value = 10\ngravity_end_value = 64"}) {
        Load(Source("'king'", "'mode_survivextime'", properties));
        // The objective shows that this source was loaded, and not just that nothing was thrown.
        EXPECT_EQ(level.levelObjective, Level::OBJECTIVE::SURVIVE_X_TIME) << properties;
    }
}

TEST_F(LevelTest, ALevelFileIsMeasuredBeforeItIsRead) {
    // Left sparse: one byte past the cap, of which nothing may be read.
    const LevelFolder levels;
    const std::string path = levels.Add("oversized");
    // The temporary stream creates an empty file and closes it at the end of the statement.
    // `resize_file` needs the file to exist.
    std::ofstream{path};
    std::filesystem::resize_file(path, PellmarEditor::Level::MAX_FILE_BYTES + 1);
    EXPECT_THAT([&] { level.LoadLevel("oversized"); },
                testing::ThrowsMessage<ResourceError>(testing::HasSubstr("too large a resource")));
}

// The largest 32-bit float is about 3.4e38, so 1e39 fits a float 64 but has no finite value once
// narrowed.
TEST_F(LevelTest, AFloatBeyondTheRangeOfFloatsIsRefusedNamingTheFile) {
    using namespace std::string_literals;
    // The `s` suffix on the bytes below keeps their zeros. As a plain character pointer, the
    // stream would stop at the first one.
    const LevelFolder levels;
    // A road of one node at an x of 1e39, written as a float 64.
    std::ofstream(levels.Add("far"), std::ios::binary)
        << "\x98\0\0\0\0\x90\x91\x92\xc0\x91\x91\x91\x91\xcb\x48\x07\x82\x87\xf4\x9c\x4a\x1d\x90\x80"s;
    EXPECT_THAT([&] { level.LoadLevel("far"); },
                testing::ThrowsMessage<ResourceError>(testing::StartsWith(
                    "Levels/far is damaged: expected a float within the range of 32 bits")));
}

// Plays each level far beyond its own length, to find columns that stall or that yield a balloon
// without a picture.
TEST_F(LevelTest, EveryPackagedLevelPlaysOnAndOn) {
    SaveData::spellToDebug = SPELL::BOLT;
    for (const auto& source : std::filesystem::directory_iterator(LEVEL_SOURCES)) {
        const std::string name = source.path().stem();
        // The map's source lies in the same folder but is not a level.
        if (name == "map") continue;
        SCOPED_TRACE(name);
        level.LoadLevel(name);
        int spawned = 0;
        // The kill count is itself the loop counter, so elements that are held back until enough
        // kills have passed come due as they would in a run.
        for (RunState::killCount = 0; RunState::killCount < 10'000; ++RunState::killCount) {
            const auto info = Next();
            spawned += info.element != ELEMENT::NONE;
            for (const auto* set :
                 {&info.balloonsDefs, &info.secondBalloonsDefs, &info.thirdBalloonsDefs}) {
                for (const BALLOON_DEF& balloon : *set) {
                    // An assertion ends the test at the first bad balloon, which spares thousands
                    // of repeats of the same failure.
                    ASSERT_NE(balloon.shape, COMPLICATED3) << "it cannot be drawn";
                    ASSERT_EQ(std::ranges::count(balloon.extraBalloons, COMPLICATED3), 0);
                }
            }
        }
        // More than a tenth of the draws must bring something, so a level that falls silent after
        // a while fails here.
        EXPECT_GT(spawned, 1000);
    }
}

TEST(LevelCompiler, RefusesWithFileLineAndReason) {
    const std::pair<std::string, const char*> cases[] = {
        {Source("'wyvern'"), "bad:2: unknown tile"},
        {Source("'king'", "'mode_nap'"), "bad:1: unknown tile"},
        {Source("'king'", "", "time = 1\ncolour = 3"), "bad:5: unknown property"},
        {Source("'king'", "", ""), "bad:3: the property \"time\""},
        {Source("'king'", "'special_limitspells'"),
         "bad:3: the property \"limited_spells_amount\""},
        {Source("'king'", "", "time = 1\ncastle_health = -1"), "bad:5: a castle's health"},
        {Source("'king'", "'mode_killx'", "time = 1\nthree_stars = 0"), "bad:5: \"three_stars\""},
        {Source("'king'", "'mode_castlexhits'", "time = 1\ncastle_health = 100"),
         "bad:5: the property \"castle_health\" is above 99"},
        {Source(""), "bad:2: a level needs a column"},
        {Source("'regular group_all_timed'"), "bad:2: \"bal_group_all_timed\" has no shapes"},
        {Source("'999x king', '999x king', '999x king'"), "bad:1: the grid is too large"},
        {Source("'dark v'"), "bad:2: \"enemy_dark\" lacks a balloon set"},
        {Source("'king', 'grid number5 regular v'"), "bad:2: a grid of 5 rows"},
        {Source("'regular group v z v z v z v z v'"), "bad:2: a set of 9 balloons"},
        {Source("'hostage v secondary_group v z s loop'"), "bad:2: a princess has room"},
        // The map, as the game checks it: its picture from line 1, its road on the last.
        {MapSource({"..."}, "[0, 0], [2, 0]"), "bad:1: it has no checkpoint"},
        {MapSource(
             {std::string(SaveData::LEVEL_COUNT, '.'), std::string(SaveData::LEVEL_COUNT, '1'),
              "1" + std::string(SaveData::LEVEL_COUNT - 1, '.')},
             "[0, 0], [2, 0]"),
         "bad:2: no campaign level has checkpoint 20"},
        // Refused before its million nodes are made.
        {MapSource({"1.."}, "[0, 0],\n[2, 0],\n[17000000, 0]"),
         "bad:4: this corner of the road lies out of reach"},
        {MapSource({"1.."}, "[0, 0], [0, -40000]"), "bad:2: this corner of the road lies out"},
        {MapSource({"1.."}, "[0, 0], [32000, 0],\n[0, 0],\n[32000, 0]"),
         "bad:4: the road is longer than 2097152 units"},
        {Source("'regular group sausage z z z z z z z z z z z z z z z z z'"),
         "bad:2: a set of 17 runes is more than the 16"},
        {Source("'regular group sausage group_all_extra group_all_extra'"), "bad:2: a set of 18"},
        // Pointed at the line of the column whose tick is too large.
        {"settings = ['mode_timeattack']\ncolumns = [\n  'king',\n"
         "  '200x group3 grid number2 number2 regular group v v v v v v v v',\n]\n"
         "[properties]\ntime = 1\nspawn_rate_start_value = 10\nspawn_rate_end_value = 10\n"
         "gravity_start_value = 64\ngravity_end_value = 64",
         "bad:4: a tick from here may spawn 213 carriers bearing 1,696 runes"},
        {Source("'king', 'regular speed_010 grid number2 number2 group v v v v v v v v'"),
         "bad:2: a tick from here"},
    };
    for (const auto& [source, reason] : cases) {
        const auto compile = [&source = source] { CompileLevel(source, "bad"); };
        // Matching from the start pins the name given to the compiler and the line, not just the
        // reason.
        EXPECT_THAT(compile,
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(reason)));
    }
}

TEST(MapFile, IsRefusedUnlessTheCartCanDriveIt) {
    const PellmarEditor::Level good = CompileLevel(
        "picture = ['.1.']\nroad = [[0, 0], [2, 0]]\n[legend]\n'.' = 'meadow'\n"
        "'1' = 'checkpoint_meadow'",
        "map");
    // Each edit works on a fresh copy, so cases cannot affect one another. The result is bytes,
    // since `MapFile::Read` takes a serialized map.
    const auto change = [&](auto edit) {
        PellmarEditor::Level map = good;
        edit(map);
        return map.SerializeToBytes();
    };
    // Confirms that tile 1 is the checkpoint and has id 0, which `mark` relies on when it changes
    // that tile.
    ASSERT_EQ(good.tileLayers[0].tiles[1].properties->at("checkpoint_id").i, 0);
    const auto mark = [](int id) {
        // The id is captured by value, because the inner function is called after `mark` has
        // returned.
        return [id](PellmarEditor::Level& map) {
            map.tileLayers[0].tiles[1].properties->at("checkpoint_id").i = id;
        };
    };
    // An id of -1 means that a tile has no checkpoint, so it is reported as a map without any,
    // while -2 is refused as a number. Slots run from 0, so `LEVEL_COUNT`, here 20, is the first
    // one past the end. The last case cuts the bytes off after 20.
    const std::pair<std::string, const char*> cases[] = {
        {change([](auto& map) { map.pathLayers[0].paths[0].nodes.resize(1); }), "two nodes"},
        {change([](auto& map) { map.pathLayers[0].paths.clear(); }), "no road"},
        {change([](auto& map) { map.pathLayers[0].layerName = "rivers"; }), "no road"},
        {change(mark(-1)), "no checkpoint"},
        {change([](auto& map) { map.tileLayers[0].tiles.resize(1); }), "no checkpoint"},
        {change(mark(SaveData::LEVEL_COUNT)), "checkpoint 20"},
        {change(mark(-2)), "checkpoint -2"},
        {change([](auto&) {}).substr(0, 20), "map is damaged"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT([&bytes = bytes] { MapFile::Read(bytes); },
                    testing::ThrowsMessage<ResourceError>(testing::StartsWith("map")));
        EXPECT_THAT([&bytes = bytes] { MapFile::Read(bytes); },
                    testing::ThrowsMessage<ResourceError>(testing::HasSubstr(reason)));
    }
    // The same round trip without an edit must pass, or the refusals above could come from the
    // serializing alone.
    const PellmarEditor::Level read = MapFile::Read(change([](auto&) {}));
    // The road spans two cells of 32 units.
    EXPECT_EQ(MapFile::RoadOf(read).length, 64);
    EXPECT_EQ(MapFile::CheckpointIdOf(read.GetTile(1, 0, 0)), 0);
    EXPECT_EQ(MapFile::CheckpointIdOf(read.GetTile(0, 0, 0)), -1);
}

TEST(MapFile, IsRefusedUnlessItsCheckpointsComeInSlotOrder) {
    // The map finds a checkpoint's badge by its slot: the k-th found, row by row, is slot k.
    const PellmarEditor::Level good = CompileLevel(
        "picture = ['.1.', '.11']\nroad = [[0, 0], [2, 0], [2, 1], [0, 1]]\n[legend]\n"
        "'.' = 'meadow'\n'1' = 'checkpoint_meadow'",
        "map");
    const auto numbered = [&](std::array<int, 3> ids) {
        PellmarEditor::Level map = good;
        // y counts up from the last row of the picture, so the two checkpoints of `.11` are at y =
        // 0 and the one of `.1.` at y = 1. The cells are listed in the order in which the slots
        // are counted.
        for (int i = 0; const Vec2 cell : {Vec2(1, 0), Vec2(2, 0), Vec2(1, 1)}) {
            auto& tile = map.tileLayers[0].tiles[map.GetLocationIndex(cell.x, cell.y)];
            tile.properties->at("checkpoint_id").i = ids[i++];
        }
        return map.SerializeToBytes();
    };
    // The ids are given in counting order. In `{0, -1, 2}` the middle tile is no checkpoint, so 2
    // follows 0 directly and 1 is the one missing.
    const std::pair<std::array<int, 3>, const char*> cases[] = {
        {{1, 0, 2}, "map: checkpoint 1 comes before checkpoint 0"},
        {{0, 2, 1}, "map: checkpoint 2 comes before checkpoint 1"},
        {{0, 1, 1}, "map: it has checkpoint 1 twice"},
        {{0, 0, 1}, "map: it has checkpoint 0 twice"},
        {{0, 1, 3}, "map: checkpoint 2 is missing"},
        {{1, 2, 3}, "map: checkpoint 0 is missing"},
        {{0, -1, 2}, "map: checkpoint 1 is missing"},
    };
    for (const auto& [ids, reason] : cases) {
        const std::string bytes = numbered(ids);
        // The whole message is compared, so that the right checkpoint is named as well as the
        // right kind of error.
        EXPECT_THAT([&bytes] { MapFile::Read(bytes); },
                    testing::ThrowsMessage<ResourceError>(testing::StrEq(reason)))
            << fmt::format("{} {} {}", ids[0], ids[1], ids[2]);
    }
    // A map may have fewer checkpoints than the campaign has levels, as long as the ids it has run
    // on from 0.
    for (const std::array<int, 3> ids : {std::array{0, 1, 2}, std::array{0, 1, -1}}) {
        const PellmarEditor::Level map = MapFile::Read(numbered(ids));
        EXPECT_EQ(MapFile::CheckpointIdOf(map.GetTile(1, 1, 0)), ids[2]);
    }

    // Up to the last slot of the campaign.
    PellmarEditor::Level full = CompileLevel(
        fmt::format("picture = ['{}']\nroad = [[0, 0], [{}, 0]]\n[legend]\n'1' = "
                    "'checkpoint_meadow'",
                    std::string(SaveData::LEVEL_COUNT, '1'), SaveData::LEVEL_COUNT - 1),
        "map");
    // One row holds a checkpoint for each level, numbered from 0, so the last cell has the highest
    // id that is accepted.
    const PellmarEditor::Level read = MapFile::Read(full.SerializeToBytes());
    EXPECT_EQ(MapFile::CheckpointIdOf(read.GetTile(SaveData::LEVEL_COUNT - 1, 0, 0)),
              SaveData::LEVEL_COUNT - 1);
}

TEST(MapFile, IsRefusedUnlessItsRoadCanBeMeasured) {
    // The road turns at node 1, where a corner can be rounded.
    const PellmarEditor::Level good = CompileLevel(
        "picture = ['..', '1.']\nroad = [[0, 0], [1, 0], [1, 1]]\n[legend]\n'.' = 'meadow'\n"
        "'1' = 'checkpoint_meadow'",
        "map");
    // The cases below pick nodes by corner, 0 to 2. That holds only while this road, with corners
    // one cell apart, compiles to one node each.
    ASSERT_EQ(good.pathLayers[0].paths[0].nodes.size(), 3u);
    // Replaces a node's position and the size of its rounding, 0 being none. Node 1 lies at (32,
    // 0) to begin with, so `node(1, 32, 0, r)` changes the rounding alone.
    const auto node = [&](int index, float x, float y, float arcLength = 0) {
        PellmarEditor::Level map = good;
        auto& edited = map.pathLayers[0].paths[0].nodes[index];
        edited.x = x, edited.y = y, edited.arcLength = arcLength;
        return map.SerializeToBytes();
    };
    // `HUGE` is close to the largest float, so the distance from -`HUGE` to `HUGE` overflows. The
    // 2e19 below is finite too, but its square, 4e38, is not. NaN compares false with everything,
    // so a bare `x > limit` would let it in.
    constexpr float FAR = 2 * MapFile::MOST_REACH, HUGE = 3e38f;
    const std::pair<std::string, const char*> cases[] = {
        {node(1, 2e19f, 0), "node 1 of its road lies out of reach"},
        {node(1, 32, FAR), "node 1"},
        {node(1, NAN, 0), "node 1"},
        {node(0, 0, -INFINITY), "node 0"},
        {[&] {
             PellmarEditor::Level map = good;
             map.pathLayers[0].paths[0].nodes[0].x = -HUGE;
             map.pathLayers[0].paths[0].nodes[1].x = HUGE;
             return map.SerializeToBytes();
         }(),
         "node 0"},
        {[&] {
             PellmarEditor::Level map = good;
             // Both nodes are just within reach, yet the road goes out once and back twice that
             // far, which makes it too long as a whole.
             map.pathLayers[0].paths[0].nodes[1].x = MapFile::MOST_REACH;
             map.pathLayers[0].paths[0].nodes[2].x = -MapFile::MOST_REACH;
             return map.SerializeToBytes();
         }(),
         "its road is longer than 2097152 units"},
        {node(1, 32, 0, 1e30f), "the corner at node 1 of its road is out of reach"},
        {node(1, 32, 0, NAN), "the corner at node 1"},
        {node(1, 32, 0, INFINITY), "the corner at node 1"},
        {node(2, 32, 32, -INFINITY), "the corner at node 2"},
        {node(1, 32, 0, FAR), "the corner at node 1"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT([&bytes = bytes] { MapFile::Read(bytes); },
                    testing::ThrowsMessage<ResourceError>(
                        testing::StartsWith("map: " + std::string(reason))));
    }

    // Rounded or not, at the edge of reach or not, what is read stays finite along the road.
    for (const std::string& bytes :
         {node(1, 32, 0, 20), node(1, 32, 0, 1e-30f),
          node(2, MapFile::MOST_REACH, MapFile::MOST_REACH), node(1, 32, 0, 1e5f)}) {
        const PellmarEditor::Level map = MapFile::Read(bytes);
        const PellmarEditor::Path& road = MapFile::RoadOf(map);
        // Runs from a thousandth before the start of the road to a thousandth past its end, so
        // distances outside the road are covered too.
        for (int step = -1; step <= 1001; ++step) {
            const Vec2 at =
                road.PointAtDistanceAlongPath(road.length * static_cast<float>(step) / 1000)
                    .position;
            // Written as `<=` so that NaN fails as well as infinity.
            ASSERT_TRUE(std::abs(at.x) <= MapFile::MOST_REACH &&
                        std::abs(at.y) <= MapFile::MOST_REACH)
                << step;
        }
        ASSERT_TRUE(std::isfinite(road.DistanceAtNodeIndex(road.NearestNodeIndexTo({0, 0}))));
    }
}

TEST(RandomDistribution, DrawsDistinctEntriesAndSkipsZeroWeights) {
    // `x` is entered twice, which tells entries apart from values in the draws below.
    RandomDistribution<char> letters{{{'x', 0}, {'y', 3}, {'x', 0}}};
    // The weights are normalized before the temporary ones are prepared, and both steps come
    // before the first `GetRandomTempValue`.
    letters.NormalizeDistribution();
    letters.PrepareTempProbability();
    // `y` holds all the weight, so no draw may return `x`.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(letters.GetRandomTempValue(), 'y');
    // Five are asked for but there are three entries, so three come back, each entry once. Those
    // of weight 0 fill up the rest.
    EXPECT_THAT(letters.GetMultipleRandomValues(5), testing::UnorderedElementsAre('x', 'x', 'y'));
    // Leaves out one entry equal to `x`, not every one, so the other `x` remains.
    EXPECT_THAT(letters.GetMultipleRandomValuesWithout(5, 'x'),
                testing::UnorderedElementsAre('x', 'y'));
    // With no entries there is nothing to return, and the draw throws instead.
    EXPECT_THROW(RandomDistribution<char>().GetRandomValue(), std::out_of_range);
}

}  // namespace
}  // namespace rune
