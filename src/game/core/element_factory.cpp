/*
 * Turns a level's spawn order into a live object. SpawnElementAtPosition looks up the element in
 * RECIPES, settles its spell and place, and gives up before creating anything if it should not
 * appear. Create then instantiates the prefab and updates the spawn counters, Drop sets falling
 * kinds in motion, and balloons are attached to all but flyers. The counters are shared statics,
 * so a skipped element must return before Create.
 */
#include <algorithm>

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/core/spawn_controller.h"
#include "game/spells/spell_book.h"
#include "game/spells/spell_controller.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace rune {
namespace {

constexpr int ROPE = 60;
// For golden knights with two or more balloons; the rest hang on ROPE.
constexpr int LONG_ROPE = 75;
constexpr float KING_SPEED = 0.18f;
constexpr float FAIRY_X = 50;

enum Kind {
    KNIGHT,   ///< Falls from the spawn position, and counts as a knight.
    FALLER,   ///< Falls from the spawn position.
    CROSSER,  ///< Places and moves itself.
    FLYER,    ///< The same, with no balloons.
};

/// How one element is made.
struct Recipe {
    ELEMENT element;
    Kind kind;
    /// Null for the regular knights, who have several.
    Template ObjectHelper::*prefab;
    /// The spacing counter that notes the kill count.
    int* counter = nullptr;
    // What a SpecialObject is given to carry. Random bubbles and vials replace it with a drawn
    // spell.
    SPELL spell = SPELL::NONE;
};

// Bubbles share one prefab and differ in their spell. Just the random one passes a counter, so
// fixed bubbles leave lastSpell alone.
constexpr Recipe Bubble(ELEMENT element, SPELL spell, int* counter = nullptr) {
    return {element, FLYER, &ObjectHelper::floatingSpellPrefab, counter, spell};
}

// One row for each element that can be spawned. An element without a row is ignored silently, so a
// new one has to be added here.
constexpr Recipe RECIPES[]{
    {ELEMENT::REGULAR, KNIGHT, nullptr},
    {ELEMENT::GOLDEN, KNIGHT, &ObjectHelper::enemyGoldenKnightPrefab, &SpawnController::lastGolden},
    {ELEMENT::DARK, KNIGHT, &ObjectHelper::enemyDarkKnightPrefab, &SpawnController::lastDark},
    {ELEMENT::THIEF, KNIGHT, &ObjectHelper::enemyThiefKnightPrefab, &SpawnController::lastThief},
    {ELEMENT::KING, KNIGHT, &ObjectHelper::enemyKingKnightPrefab},
    {ELEMENT::BELLOWS, KNIGHT, &ObjectHelper::enemyBellowsKnight},
    {ELEMENT::HOSTAGE_KNIGHT, KNIGHT, &ObjectHelper::enemyHostageKnight},
    {ELEMENT::SPAWNER, KNIGHT, &ObjectHelper::enemySpawnerKnightPrefab},
    {ELEMENT::CONTINUOUS_SPAWNER, KNIGHT, &ObjectHelper::enemyContinuousSpawnerKnightPrefab},
    {ELEMENT::RAINBOW, KNIGHT, &ObjectHelper::enemyRainbowKnightPrefab},
    {ELEMENT::VIAL, FALLER, &ObjectHelper::vialPrefab, &SpawnController::lastVial},
    {ELEMENT::EXPLODING_BARREL, FALLER, &ObjectHelper::explodingBarrelPrefab},
    {ELEMENT::BOMB_TRAP_VERT, FALLER, &ObjectHelper::bombTrapVertPrefab},
    {ELEMENT::PRINCESS, FALLER, &ObjectHelper::princessPrefab},
    {ELEMENT::PROJECTILE, FALLER, &ObjectHelper::projectilePrefab},
    {ELEMENT::FAIRY, FALLER, &ObjectHelper::fairyPrefab, &SpawnController::lastFairy},
    {ELEMENT::SPIKE, CROSSER, &ObjectHelper::spikePrefab},
    {ELEMENT::BOMB_TRAP, CROSSER, &ObjectHelper::bombTrapPrefab},
    {ELEMENT::SPY, CROSSER, &ObjectHelper::enemySpyPrefab},
    {ELEMENT::CHEST, FLYER, &ObjectHelper::chestPrefab, &SpawnController::lastChest},
    Bubble(ELEMENT::FLOATING_SPELL_BOLT, SPELL::BOLT),
    Bubble(ELEMENT::FLOATING_SPELL_DRAGON, SPELL::DRAGON),
    Bubble(ELEMENT::FLOATING_SPELL_EXTRALIFE, SPELL::LIFE),
    Bubble(ELEMENT::FLOATING_SPELL_SLOWDOWN, SPELL::SLOW),
    Bubble(ELEMENT::FLOATING_SPELL_TURRET, SPELL::TURRET),
    Bubble(ELEMENT::FLOATING_SPELL_FROG, SPELL::FROG),
    Bubble(ELEMENT::FLOATING_SPELL_FAST_FORWARD, SPELL::FAST_FORWARD),
    Bubble(ELEMENT::FLOATING_SPELL_SPIKE, SPELL::SPIKE),
    Bubble(ELEMENT::FLOATING_SPELL_GUN_HAT, SPELL::GUN_HAT),
    Bubble(ELEMENT::FLOATING_SPELL_UNICORN, SPELL::UNICORN),
    Bubble(ELEMENT::FLOATING_SPELL_RANDOM, SPELL::NONE, &SpawnController::lastSpell),
};

// Makes the object as a child of the game controller and records it in the run's totals. The
// prefab must carry a FallingObject, as the result is dereferenced unchecked.
FallingObject& Create(const Recipe& recipe, const Level::SpawnElement& info, SPELL spell) {
    const Template& prefab =
        recipe.prefab ? Prefabs().*recipe.prefab : ObjectHelper::GetRegularKnightPrefab();
    auto& object =
        *Instantiate(prefab, &GameController::instance->GetObject()).Get<FallingObject>();
    // Speed, lane and spell reach special objects alone; the others get their speed from Drop.
    if (auto* special = dynamic_cast<SpecialObject*>(&object)) {
        special->speedMultiplier = info.spawnSpeed;
        special->lane = info.lane;
        special->SetSpell(spell);
    }

    ++GameController::totalElementsSpawned;
    if (recipe.kind == KNIGHT) ++GameController::totalKnightsSpawned;
    // Stores the kill count at this spawn, so the kills since then are the difference: noted at 40
    // and read at 55, that is 15.
    if (recipe.counter) *recipe.counter = GameController::killCount;
    return object;
}

// Sets a constant-looking start: speed and gravity get the same downward vector. A spawnSpeed of
// 2, gravity 50 and multiplier 1 give 100 units down, or 18 for the king.
void Drop(FallingObject& object, const Level::SpawnElement& info, Vec2 position) {
    const auto gravity =
        static_cast<float>(GameController::currentLevelDefinition->CurrentGravity());
    float fall = info.spawnSpeed * gravity * GameController::globalSpeedMultiplier;
    if (info.element == ELEMENT::KING) fall *= KING_SPEED;
    object.SetPosition(position);
    object.speed = object.gravity = {0, -fall};
}

}  // namespace

void SpawnController::SpawnElementAtPosition(const Level::SpawnElement& info, Vec2 spawnPos) {
    const Recipe* recipe = std::ranges::find(RECIPES, info.element, &Recipe::element);
    if (recipe == std::end(RECIPES)) return;

    SPELL spell = recipe->spell;
    if (info.element == ELEMENT::FLOATING_SPELL_RANDOM || info.element == ELEMENT::VIAL) {
        // Covers the vial too. With no spell to give, nothing is spawned and lastUnlockedSpell
        // keeps its value; it is cleared once a spell has been drawn.
        spell = GetRandomSpell();
        if (spell == SPELL::NONE) return Log("skipping spell");
        SaveData::lastUnlockedSpell = SPELL::NONE;
    } else if (info.element == ELEMENT::FAIRY) {
        // Fairies stop coming once one has been collected in the run.
        if (GameController::fairiesCollected > 0) return;
        spawnPos = GetFairyLane(info);
    } else if (info.element == ELEMENT::KING) {
        Log("KING SPAWNED");
        // The king goes down the middle whatever the order said, so the last lane is recorded to
        // match his x.
        lastLaneSpawned = LANE::LANE2;
        spawnPos.x = LANE2X;
    }

    FallingObject& object = Create(*recipe, info, spell);
    // Flyers leave here: the given position is not applied to them and they get no balloons.
    if (recipe->kind == FLYER) return;
    if (recipe->kind != CROSSER) Drop(object, info, spawnPos);
    object.SetupBalloonsWithInfo(
        info, info.element == ELEMENT::GOLDEN && info.balloons.size() >= 2 ? LONG_ROPE : ROPE);
    // Has to follow the setup, since the balloons must be there to be lost. Under fast forward the
    // object starts without them.
    if (SpellController::spellFastForward) object.LoseAllBalloons();
}

void SpawnController::SpawnBallOfLight(SPELL payloadSpell) {
    BallOfLight::Release(payloadSpell, {0, GameCamera::worldCameraTopRight.y + 50});
}

// Replaces the position passed in. LANE1 means left, no lane means an even toss, and any other
// lane means right.
Vec2 SpawnController::GetFairyLane(const Level::SpawnElement& info) {
    const bool left =
        info.lane == LANE::LANE1 || (info.lane == LANE::NONE && Random::Value() > 0.5f);
    return {left ? -FAIRY_X : FAIRY_X, GameController::SPAWN_POS_Y};
}

}  // namespace rune
