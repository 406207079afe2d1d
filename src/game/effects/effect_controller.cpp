/*
 * Spawns prefabs as children of the controller's object and gives thrown pieces a random velocity
 * and spin. The part emitters differ in their prefab list and brackets, and end in EmitObjects,
 * which can throw both a PhysicsEntity and a RigidBody. Coins take the same path, but their credit
 * goes straight to GameController::coinCount and does not depend on how many are shown.
 * PuffParticle runs its own tween and destroys itself.
 */
#include "game/effects/effect_controller.h"

#include <algorithm>

#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/spells/spell_controller.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr int MOST_COINS_SHOWN = 12;
// Scales both ends of the vertical bracket: 200 to 300 becomes 160 to 240.
constexpr float COIN_LIFT = 0.8f;
/// What our own integrator moves is thrown this much harder than a rigid body.
constexpr float ENTITY_THROW = 2;

float Within(EffectController::Bracket bracket) {
    return Random::Range(bracket.x, bracket.y);
}

float WholeNumber(int min, int max) {
    return static_cast<float>(Random::Range(min, max));
}

}  // namespace

Object& EffectController::Create(const Template& prefab, Vec2 position) {
    return Instantiate(prefab, &GetObject(), position);
}

// Each object draws its own velocity and spin, so one burst scatters. PhysicsEntity is looked for
// first, and an object with neither component is created without a throw.
void EffectController::EmitObjects(Vec2 position, std::span<const Template> objects,
                                   Bracket velXRange, Bracket velYRange, Bracket angularVelRange,
                                   int amount, float scale) {
    if (amount == 0) amount = static_cast<int>(objects.size());
    // An empty list ends the loop before the modulo could divide by zero. Five objects from three
    // prefabs take the indices 0, 1, 2, 0, 1.
    for (int i = 0; i < amount && !objects.empty(); ++i) {
        Object& object = Create(objects[i % objects.size()], position);
        object.localScale = Vec2(scale);
        const Vec2 velocity{Within(velXRange), Within(velYRange)};
        const float spin = Within(angularVelRange);
        if (auto* entity = object.Get<PhysicsEntity>()) {
            entity->speed = velocity * ENTITY_THROW;
            entity->rot = spin;
        } else if (auto* body = object.Get<RigidBody>()) {
            body->velocity = velocity;
            body->angularVelocity = spin;
        }
    }
}

void EffectController::EmitDebris(Vec2 position, std::span<const Template> parts, int amount) {
    EmitObjects(position, parts, knightVelocityXBracket, knightVelocityYBracket,
                knightAngularVelocityBracket, amount);
}

void EffectController::CreateExplosion(Vec2 position) {
    Create(Prefabs().explosionPrefab, position);
}

void EffectController::CreateBalloonExplosion(Vec2 position) {
    Create(Prefabs().balloonExplosionPrefab, position);
}

void EffectController::CreateFrogExplosion(Vec2 position) {
    PlaySound("frog");
    Create(Prefabs().frogExplosionPrefab, position);
}

void EffectController::SpawnDeadBomb(Vec2 position) {
    Create(Prefabs().deadBombPrefab, position);
}

void EffectController::CreateFirePillar(Vec2 position) {
    // The handle is static, so it is shared beyond this controller; storing the new pillar is what
    // lets the next call take it down.
    if (lastFirePillar) lastFirePillar->Destroy();
    lastFirePillar = Create(Prefabs().pillarMainPrefab, position);
}

void EffectController::EmitFrogShiftPuff(Vec2 position, int amount) {
    if (amount <= 1) amount = Random::Range(7, 13);
    for (int i = 0; i < amount; ++i) {
        const Vec2 heading = Direction(WholeNumber(0, 360));
        auto& puff = *Create(Prefabs().puffPrefab, position + heading * WholeNumber(5, 20))
                          .Get<PuffParticle>();
        // Both values must be in place before OnStarted runs, as the puff builds its tween from
        // them.
        puff.startDelay = Random::Range(0.f, 0.1f);
        puff.maxScale = Random::Range(0.5f, 1.f);
    }
}

void EffectController::EmitBubbleParticle(Vec2 position, bool goingRight) {
    auto& bubble =
        *Create(Random::Pick(Prefabs().bubbleParticlePrefabs), position).Get<PhysicsEntity>();
    // Keeps the strength set in the prefab and replaces only its sign: -3 becomes 3 for a bubble
    // going right, and stays -3 for one going left.
    bubble.gravity.x = std::copysign(bubble.gravity.x, goingRight ? 1.f : -1.f);
}

void EffectController::EmitCoins(Vec2 position, int amount, bool cap) {
    if (GameController::IsGameOver()) return;
    const int shown = cap ? std::min(amount, MOST_COINS_SHOWN) : amount;
    for (int i = 0; i < shown; ++i) {
        // The amount is left at 0, so each pass throws every coin prefab once.
        EmitObjects(position, Prefabs().coinPrefabs, coinVelocityXBracket,
                    coinVelocityYBracket * COIN_LIFT, coinAngularVelocityBracket);
    }
    // Uses the full amount, not the capped one: 20 coins with the cap make 12 passes above, yet
    // add 20 times the score factor.
    GameController::coinCount += amount * SpellController::ScoreFactor();
}

// Difficulty counts in classic mode only. There, insane gives 5, classic 3 and anything else 1.
int EffectController::GetCoinsForKnight() {
    if (!GameController::IsClassicMode()) return 2;
    return GameController::IsInsaneDifficulty() ? 5 : GameController::IsClassicDifficulty() ? 3 : 1;
}

void EffectController::EmitThiefBag(Vec2 position) {
    auto& bag = *Create(Prefabs().thiefKnightBagPrefab, position).Get<RigidBody>();
    // Set straight on the body, without brackets: the bag goes up at a fixed 50 and leans to the
    // right, as its sideways range reaches further that way.
    bag.velocity = {WholeNumber(-10, 30), 50};
    bag.angularVelocity = WholeNumber(100, 300);
}

// Unlike EmitCoins, this adds nothing to coinCount and sets no velocity; the caller gets the
// object.
Object& EffectController::EmitThiefCoin(Vec2 position) {
    return Create(Prefabs().thiefCoinPrefab, position);
}

void EffectController::EmitKnightParts(RegularKnight::REGULAR_KNIGHT_TYPE knightType,
                                       Vec2 position) {
    // Each case returns, so a value outside the three emits nothing.
    switch (knightType) {
        using enum RegularKnight::REGULAR_KNIGHT_TYPE;
        case TYPE1: return EmitDebris(position, Prefabs().regularKnight1Parts);
        case TYPE2: return EmitDebris(position, Prefabs().regularKnight2Parts);
        case TYPE3: return EmitDebris(position, Prefabs().regularKnight3Parts);
    }
}

void EffectController::EmitGoldenKnightParts(Vec2 position) {
    EmitDebris(position, Prefabs().goldenKnightParts);
}

void EffectController::EmitDarkKnightParts(Vec2 position) {
    EmitDebris(position, Prefabs().darkKnightParts);
}

void EffectController::EmitThiefKnightParts(Vec2 position) {
    EmitDebris(position, Prefabs().thiefKnightParts);
}

void EffectController::EmitKingKnightParts(Vec2 position) {
    EmitDebris(position, Prefabs().kingKnightParts);
}

void EffectController::EmitSpiderBodyPart(Vec2 position) {
    EmitDebris(position, Prefabs().timeAttackSpiderBodyPart);
}

void EffectController::EmitSpiderHeadPart(Vec2 position) {
    EmitDebris(position, Prefabs().timeAttackSpiderHeadPart);
}

void EffectController::EmitBarrelParts(Vec2 position, int amount) {
    EmitDebris(position, Prefabs().barrelParts, amount);
}

void EffectController::EmitPrincessParts(Vec2 position, int amount) {
    EmitDebris(position, Prefabs().princessParts, amount);
}

void EffectController::EmitPrincessChainParts(Vec2 position, int amount) {
    EmitDebris(position, Prefabs().princessChainParts, amount);
}

// The horizontal bracket is negative throughout, so these parts fly left, while those of
// EmitSpiderRightParts fly right and the two halves come apart.
void EffectController::EmitSpiderLeftParts(Vec2 position) {
    EmitObjects(position, Prefabs().timeAttackSpiderLeftParts, leftVelocityXBracket,
                knightVelocityYBracket, knightAngularVelocityBracket);
}

void EffectController::EmitSpiderRightParts(Vec2 position) {
    EmitObjects(position, Prefabs().timeAttackSpiderRightParts, rightVelocityXBracket,
                knightVelocityYBracket, knightAngularVelocityBracket);
}

void EffectController::EmitChestParts(Vec2 position, int amount) {
    // The amount applies to the chest's own pieces; the lock parts use the default of 0, which
    // throws one of each.
    EmitDebris(position, Prefabs().chestParts, amount);
    EmitDebris(position, Prefabs().chestLockParts);
}

void EffectController::EmitLockParts(Vec2 position, float scale) {
    // Slower than the knight brackets, with at most 75 sideways and 100 upwards. The 0 keeps one
    // of each part and is spelled out only to reach the scale argument.
    EmitObjects(position, Prefabs().chestLockParts, {-75, 75}, {50, 100},
                knightAngularVelocityBracket, 0, scale);
}

void PuffParticle::OnStarted() {
    // Grows for 0.1 seconds, holds for 0.05 and shrinks for 0.2, so a puff with a delay of 0.1 is
    // gone after 0.45. Unscaled time lets it finish even while Time::scale is 0.
    Tween::Sequence(*this)
        .AppendInterval(startDelay)
        .Append(Tween::Scale(*this, maxScale, 0.1f))
        .AppendInterval(0.05f)
        .Append(Tween::Scale(*this, 0, 0.2f))
        .OnComplete([this] { DestroyObject(); })
        .Unscaled();
}

}  // namespace rune
