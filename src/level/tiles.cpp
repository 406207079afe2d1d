/*
 * Maps tile names to what they do through constant tables, one for each kind of tile. Rows hold
 * function pointers or pointers to members, so a reader can apply a tile without a switch over
 * names. The public lookups all go through one linear search, which gives a pointer into the table
 * or null, and a null is how callers learn that a name belongs to another kind. Supporting a new
 * tile of an existing kind mostly means adding a row.
 */
#include "level/tiles.h"

namespace rune::Tiles {
namespace {

using OBJECTIVE = LevelSettings::OBJECTIVE;
using MC_HEIGHT = LevelSettings::MC_HEIGHT;

// Setting::apply is a plain function pointer and can carry no data, so the flag to raise is a
// template argument and each flag gets a function of its own.
template <bool LevelSettings::*FLAG>
void Raise(LevelSettings& settings) {
    settings.*FLAG = true;
}

// One tile both turns the carpet on and sets its height. If several are applied, the height of the
// last one stands.
template <MC_HEIGHT HEIGHT>
void Carpet(LevelSettings& settings) {
    settings.magicCarpet = true;
    settings.mcHeight = HEIGHT;
}

template <OBJECTIVE GOAL>
void Mode(LevelSettings& settings) {
    settings.levelObjective = GOAL;
    // The wall takes the maximum as it is at this moment, so `castle_health` has to be read into
    // the settings before the mode tile is applied. A later change of maxCastleWall does not reach
    // castleWall.
    if (GOAL == OBJECTIVE::CASTLE_DAMAGE_X_HITS) settings.castleWall = settings.maxCastleWall;
}

// Names must differ within a table, because the search stops at the first match. The two curve
// rows do nothing, but their presence makes FindSetting recognise the names.
constexpr Setting SETTINGS[] = {
    {"special_id", Raise<&LevelSettings::instantDeath>},
    {"special_mc_catcher", Raise<&LevelSettings::magicCarpetCatcher>},
    {"special_mc", Carpet<MC_HEIGHT::LOW>},
    {"special_mc_mid", Carpet<MC_HEIGHT::MID>},
    {"special_mc_high", Carpet<MC_HEIGHT::HIGH>},
    {"special_cannon", Raise<&LevelSettings::cannon>},
    {"special_balloon_wizard", Raise<&LevelSettings::balloonWizard>},
    {"special_torchlight", Raise<&LevelSettings::torchlight>},
    {"special_limitspells", Raise<&LevelSettings::limitedSpells>},
    {"special_dragon", Raise<&LevelSettings::dragon>},
    {"special_twospells", Raise<&LevelSettings::twoSpells>},
    {"mode_classic", Mode<OBJECTIVE::CLASSIC_MODE>},
    {"mode_timeattack", Mode<OBJECTIVE::TIME_ATTACK_MODE>},
    {"mode_killx", Mode<OBJECTIVE::KILL_X_ENEMIES>},
    {"mode_survivextime", Mode<OBJECTIVE::SURVIVE_X_TIME>},
    {"mode_getxcombos", Mode<OBJECTIVE::GET_X_COMBOS>},
    {"mode_castlexhits", Mode<OBJECTIVE::CASTLE_DAMAGE_X_HITS>},
    // The ramps are linear with or without these.
    {"gravity_curve_linear", [](LevelSettings&) {}},
    {"spawn_curve_linear", [](LevelSettings&) {}},
};

// The last column is the row's fallback, such as 5 for `castle_health`. Numbers() hands the table
// out in this order.
constexpr Number NUMBERS[] = {
    {"one_star", &LevelSettings::oneStarThreshold, 0},
    {"two_stars", &LevelSettings::twoStarsThreshold, 0},
    {"three_stars", &LevelSettings::threeStarsThreshold, 60},
    {"gravity_start_value", &LevelSettings::gravityStartValue, 100},
    {"gravity_end_value", &LevelSettings::gravityEndValue, 100},
    {"spawn_rate_start_value", &LevelSettings::spawnRateStartValue, 60},
    {"spawn_rate_end_value", &LevelSettings::spawnRateEndValue, 60},
    {"castle_health", &LevelSettings::maxCastleWall, 5},
    {"classic_range", &LevelSettings::classicModeElementsSpawnRange, 160},
};

// Amounts add up over a column, so values without a tile of their own are composed: two `number5`
// tiles and a `number2` add 12 to dataValue.
template <int LevelKeyframe::*FIELD, int AMOUNT>
void Add(LevelKeyframe& keyframe) {
    keyframe.*FIELD += AMOUNT;
}

// Repeating a lane tile raises that lane's weight: two `set_lane_left` and one `set_lane_mid` give
// 0.2 and 0.1, so left is twice as likely as middle.
template <LANE WHICH>
void AddLaneProbability(LevelKeyframe& keyframe) {
    Offer(keyframe.lanesDistribution, WHICH);
}

// The percentage is a whole number, and 75 becomes a multiplier of 0.75. Equal tiles compute the
// same float, so the exact comparison in Offer finds the earlier entry and adds to its weight. In
// the tile names the first digit is the whole part: `set_speed_15` is 1.5 and `set_speed_010` is
// 0.1.
template <int PERCENT>
void AddMultiplierProbability(LevelKeyframe& keyframe) {
    Offer(keyframe.speedMultiplierDistribution, PERCENT / 100.f);
}

// The last batch tile decides the size, but a single inline tile is enough to keep the batch in
// line: `group3_inline` followed by `group1` gives a group of 1 with sameLine still true.
template <int EXTRA, bool SAME_LINE>
void Batch(LevelKeyframe& keyframe) {
    keyframe.group = EXTRA;
    keyframe.sameLine |= SAME_LINE;
}

// Assigns instead of adding, so the last stop tile in a column wins.
template <int LIVE>
void Stop(LevelKeyframe& keyframe) {
    keyframe.stopSpawningIfMoreThan = LIVE;
}

// Rows with a null function are still found by FindParameter, and Timeline::ProcessKeyframeNew
// passes them to ReadStructure, which tells them apart by name. A new null row therefore needs a
// branch there, or the tile is accepted and does nothing.
constexpr Parameter PARAMETERS[] = {
    {"number1", Add<&LevelKeyframe::dataValue, 1>},
    {"number2", Add<&LevelKeyframe::dataValue, 2>},
    {"number5", Add<&LevelKeyframe::dataValue, 5>},
    {"probability1", Add<&LevelKeyframe::repetitionValue, 1>},
    {"probability2", Add<&LevelKeyframe::repetitionValue, 2>},
    {"probability5", Add<&LevelKeyframe::repetitionValue, 5>},
    {"set_lane_left", AddLaneProbability<LANE::LANE1>},
    {"set_lane_mid", AddLaneProbability<LANE::LANE2>},
    {"set_lane_right", AddLaneProbability<LANE::LANE3>},
    {"set_speed_010", AddMultiplierProbability<10>},
    {"set_speed_05", AddMultiplierProbability<50>},
    {"set_speed_075", AddMultiplierProbability<75>},
    {"set_speed_10", AddMultiplierProbability<100>},
    {"set_speed_125", AddMultiplierProbability<125>},
    {"set_speed_15", AddMultiplierProbability<150>},
    {"group1", Batch<1, false>},
    {"group2", Batch<2, false>},
    {"group3", Batch<3, false>},
    {"group1_inline", Batch<1, true>},
    {"group2_inline", Batch<2, true>},
    {"group3_inline", Batch<3, true>},
    {"grid", [](LevelKeyframe& keyframe) { keyframe.grid = true; }},
    {"stop0", Stop<0>},
    {"stop1", Stop<0>},  // Levels rely on it waiting for an empty screen too.
    {"stop5", Stop<5>},
    {"mark", nullptr},
    {"rewind", nullptr},
    {"groupstart", nullptr},
    {"groupend", nullptr},
};

// These are bit masks, so one number can name several sets: TWO_SETS is 1 | 2 = 3 and THREE_SETS
// is 3 | 4 = 7. Timeline::CheckBalloonSets tests the bits one by one and demands a usable set for
// each of the three set bits that is present.
constexpr int ONE_SET = Element::PRIMARY;
constexpr int UNIQUE_SET = ONE_SET | Element::UNIQUE;
constexpr int TWO_SETS = ONE_SET | Element::SECONDARY;
constexpr int THREE_SETS = TWO_SETS | Element::TERTIARY;

// The third column must match the sets that the element draws from, since keyframes are checked
// against it. `enemy_dark` names the second set alone, so a keyframe offering just that needs no
// first set. Where the fourth column is left out, spawnedAs is the element itself;
// `enemy_regular2` is spawned as REGULAR.
constexpr Element ELEMENTS[] = {
    {"enemy_regular", ELEMENT::REGULAR, UNIQUE_SET},
    {"enemy_regular2", ELEMENT::REGULAR2, UNIQUE_SET, ELEMENT::REGULAR},
    {"enemy_golden", ELEMENT::GOLDEN, UNIQUE_SET},
    {"enemy_golden5", ELEMENT::GOLDEN5, UNIQUE_SET, ELEMENT::GOLDEN},
    {"enemy_dark", ELEMENT::DARK, Element::SECONDARY},
    {"enemy_thief", ELEMENT::THIEF, ONE_SET},
    {"enemy_thief2", ELEMENT::THIEF2, ONE_SET, ELEMENT::THIEF},
    {"enemy_king", ELEMENT::KING},
    {"enemy_floatingspell", ELEMENT::FLOATING_SPELL_BOLT},
    {"enemy_floatingspell_dragon", ELEMENT::FLOATING_SPELL_DRAGON},
    {"enemy_floatingspell_extralife", ELEMENT::FLOATING_SPELL_EXTRALIFE},
    {"enemy_floatingspell_slowdown", ELEMENT::FLOATING_SPELL_SLOWDOWN},
    {"enemy_floatingspell_any", ELEMENT::FLOATING_SPELL_RANDOM},
    {"enemy_vial", ELEMENT::VIAL},
    {"enemy_chest", ELEMENT::CHEST},
    {"enemy_explodingbarrel", ELEMENT::EXPLODING_BARREL, ONE_SET},
    {"enemy_spike", ELEMENT::SPIKE, ONE_SET},
    {"enemy_bombtrap", ELEMENT::BOMB_TRAP, ONE_SET},
    {"enemy_bombtrap_vert", ELEMENT::BOMB_TRAP_VERT, ONE_SET},
    {"enemy_spy", ELEMENT::SPY, ONE_SET},
    {"enemy_bellows", ELEMENT::BELLOWS, ONE_SET},
    {"enemy_hostage", ELEMENT::HOSTAGE_KNIGHT, TWO_SETS},
    {"enemy_princess", ELEMENT::PRINCESS},
    {"enemy_projectile", ELEMENT::PROJECTILE, ONE_SET},
    {"enemy_spawner", ELEMENT::SPAWNER, THREE_SETS},
    {"enemy_continuous_spawner", ELEMENT::CONTINUOUS_SPAWNER, THREE_SETS},
    {"enemy_rainbow", ELEMENT::RAINBOW, ONE_SET},
    {"enemy_fairy", ELEMENT::FAIRY, UNIQUE_SET},
};

using enum BALLOON_SHAPE;

// Several shapes in a row are alternatives for one place in a set, not several balloons, except
// below a sausage, where each becomes a rune. The rows without shapes are known names that add no
// balloon. The sausage tile is deliberately absent from this table, so a second sausage ends the
// run of the one above it.
const Balloon ballonNames[] = {
    {"bal_vert", {VERT_LINE}},
    {"bal_horiz", {HORIZ_LINE}},
    {"bal_z", {Z}},
    {"bal_gamma", {GAMMA}},
    {"bal_loop", {LOOP}},
    {"bal_delta", {DELTA}},
    {"bal_v", {V}},
    {"bal_p8", {EIGHT}},
    {"bal_p1", {PURPLE_1}},
    {"bal_p2", {PURPLE_2}},
    {"bal_p3", {PURPLE_3}},
    {"bal_inv_3", {INV_THREE}},
    {"bal_s", {S}},
    {"bal_indestructible", {INDESTRUCTIBLE}},
    {"bal_complicated1", {COMPLICATED1}},
    {"bal_complicated1_flipped", {COMPLICATED1_FLIPPED}},
    {"bal_complicated2", {COMPLICATED2}},
    {"bal_complicated2_flipped", {COMPLICATED2_FLIPPED}},
    {"bal_complicated3", {COMPLICATED3}},
    {"bal_group1", {DELTA, HORIZ_LINE, VERT_LINE}},
    {"bal_group2", {GAMMA, LOOP, Z}},
    {"bal_group_all", {GAMMA, LOOP, Z, DELTA, HORIZ_LINE, VERT_LINE, V}},
    {"bal_group_all_extra", {GAMMA, LOOP, Z, DELTA, HORIZ_LINE, VERT_LINE, V, INV_THREE, S}},
    {"bal_group_purple_all", {PURPLE_1, PURPLE_2, PURPLE_3}},
    {"bal_group_all_timed", {}},
    {"bal_group_all_spiked", {}},
};

// Each flag is a separate bool, so attribute tiles stacked under one balloon combine.
constexpr Attribute ATTRIBUTES[] = {
    {"spikes_diag", &BALLOON_DEF::spikedDiag},
    {"spikes_horiz", &BALLOON_DEF::spikedHoriz},
    {"timed", &BALLOON_DEF::timed},
    {"blank", &BALLOON_DEF::blank},
};

constexpr Marker MARKERS[] = {
    {"bal_group", &LevelKeyframe::groupsDistribution},
    {"bal_secondary_group", &LevelKeyframe::secondaryGroupsDistribution},
    {"bal_tertiary_group", &LevelKeyframe::tertiaryGroupsDistribution},
};

// The tables have static storage, so the pointer stays valid after the call. Taking the array by
// reference keeps its size, and passing the field lets one search serve both names and elements.
template <class Row, std::size_t SIZE, class Key>
const Row* Find(const Row (&table)[SIZE], Key Row::*field, Key key) {
    const Row* found = std::ranges::find(table, key, field);
    return found == std::end(table) ? nullptr : found;
}

}  // namespace

std::span<const Number> Numbers() {
    return NUMBERS;
}

const Setting* FindSetting(std::string_view name) {
    return Find(SETTINGS, &Setting::name, name);
}

const Number* FindNumber(std::string_view name) {
    return Find(NUMBERS, &Number::name, name);
}

const Parameter* FindParameter(std::string_view name) {
    return Find(PARAMETERS, &Parameter::name, name);
}

const Element* FindElement(std::string_view name) {
    return Find(ELEMENTS, &Element::name, name);
}

// Matches the element column and not spawnedAs, so REGULAR2 finds its own row instead of that of
// REGULAR.
const Element* FindElement(ELEMENT element) {
    return Find(ELEMENTS, &Element::element, element);
}

const Balloon* FindBalloon(std::string_view name) {
    return Find(ballonNames, &Balloon::name, name);
}

const Attribute* FindAttribute(std::string_view name) {
    return Find(ATTRIBUTES, &Attribute::name, name);
}

const Marker* FindMarker(std::string_view name) {
    return Find(MARKERS, &Marker::name, name);
}

}  // namespace rune::Tiles
