/*
 * Fills the registry's entries for coins, puffs, bubbles, explosions and the fire pillar. Most
 * templates add a sprite, the clips and then the component that drives them. The pillar is made of
 * separate templates that share one sorting layer, and the main one creates its foot through the
 * registry when it is built. The fire's clips ignore the time scale, so it burns on while play is
 * slowed or stopped.
 */
#include "game/effects/coin.h"
#include "game/effects/effect_controller.h"
#include "game/effects/fire_pillar.h"
#include "platform/physics/collider.h"
#include "templates/kit.h"
#include "templates/registry.h"

namespace rune {
namespace {

// Within their shared layer the column lies at the back, the foot over it and the floor fire in
// front.
constexpr int COLUMN_ORDER = -32003, FOOT_ORDER = -32002, FLOOR_FIRE_ORDER = -32001;

void ThrownCoin(Object& object) {
    object.name = "coin";
    AddSprite(object, "effect/coin", "Effects", 1);
    auto& anim = object.Add<CoinAnim>();
    anim.coinAnim = Frames("effect/coin", 4);
    anim.vanishAnim = Frames("effect/coin_vanish", 3);
    auto& body = object.Add<RigidBody>();
    body.radius = 5;
    body.bounciness = 0.5f;
    body.fixedRotation = true;
    object.Add<Coin>();
    object.Add<DestroyOffscreenObjects>();
}

void Puff(Object& object) {
    AddSprite(object, "effect/puff", "Effects", 2);
    // Starts at no size, so the puff can't be seen until it is scaled up.
    object.localScale = Vec2(0);
    object.Add<PuffParticle>();
}

// The returned template outlives this call, so it keeps copies of the scale and the gravity.
Template Bubble(float scale, Vec2 gravity) {
    return [=](Object& object) {
        // OneShot returns a template, which is run at once on this object; the scale and the
        // particle are then added on top.
        OneShot<BubbleParticleAnim>("effect/bubble", 6)(object);
        object.localScale = Vec2(scale);
        object.Add<BubbleParticle>().gravity = gravity;
    };
}

void PillarColumn(Object& object) {
    AddSprite(object, "fire/pillar_rise", "NewFirePillar", COLUMN_ORDER);
    auto& anim = object.Add<FirePillarAnim>();
    anim.fireAnim = Frames("fire/pillar_rise", 3);
    anim.fire2Anim = Frames("fire/pillar", 2);
    anim.ignoreTimescale = true;
}

void PillarFoot(Object& object) {
    AddSprite(object, "fire/foot", "NewFirePillar", FOOT_ORDER);
    auto& anim = object.Add<FirePillarFireAnim>();
    anim.fire2Anim = Frames("fire/foot_loop", 4);
    // It holds its last picture, so it is given enough to outlast the scene.
    anim.fireAnim = Frames("fire/foot");
    // Each round appends the whole loop again: a loop of 4 pictures would add 200 entries after
    // the opening ones.
    for (int i = 0; i < 50; ++i)
        anim.fireAnim = std::move(anim.fireAnim) + Frames("fire/foot_loop");
    anim.ignoreTimescale = true;
}

void Pillar(Object& object) {
    object.name = "fire pillar";
    object.Add<FirePillar>().backgroundDim = AddCover(object, INK.WithAlpha(0), "Dim");
    // Looked up when a pillar is built, not when it is registered, so RegisterEffects may fill
    // pillarFirePrefab after pillarMainPrefab.
    object.AddChild(Prefabs().pillarFirePrefab);
}

void RunningFire(Object& object) {
    AddSprite(object, "fire/floor", "NewFirePillar", FLOOR_FIRE_ORDER);
    AddLoop(object, "fire/floor", 3).ignoreTimescale = true;
    object.Add<FloorFire>().speed = 3;
}

}  // namespace

void RegisterEffects(ObjectHelper& registry) {
    registry.explosionPrefab = OneShot<ExplosionAnim>("effect/explosion", 3);
    registry.balloonExplosionPrefab = OneShot<ExplosionAnim>("effect/blast", 3);
    registry.frogExplosionPrefab = [](Object& object) {
        OneShot<ExplosionAnim>("effect/frog_explosion", 3)(object);
        object.localScale = Vec2(0.7f);
    };
    registry.puffPrefab = Puff;
    registry.bubbleParticlePrefabs = {Bubble(0.6f, {30, 60}), Bubble(0.9f, {50, 30}),
                                      Bubble(1.2f, {20, 40})};
    registry.coinPrefabs = {ThrownCoin};
    registry.thiefKnightBagPrefab = DebrisPart("effect/bag");

    registry.pillarMainPrefab = Pillar;
    registry.pillarColumnPrefab = PillarColumn;
    registry.pillarFirePrefab = PillarFoot;
    registry.pillarFloorFirePrefab = RunningFire;
}

}  // namespace rune
