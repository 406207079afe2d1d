/*
 * Flies bombs and spikes across the screen, drops them once their balloons are gone, and sets off
 * bombs and barrels. OnStarted places a crossing hazard beyond an edge, OnFrame moves it with
 * FlyOn, and AllBalloonsArePopped sets `falling`, after which OnFrame handles the drop instead.
 * Bombs and barrels keep an `exploded` flag so that they go off once; they stay in the scene while
 * the explosion plays, and its end removes them.
 */
#include "game/objects/hazards.h"

#include <utility>

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/effects/effect_controller.h"
#include "game/objects/balloon.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace rune {
namespace {

constexpr float FLYING_DROP = 100;
constexpr float BEYOND_EDGE = 50;
constexpr float BOB = 60, BALLOON_BOB = 600;

constexpr Vec2 SPIKE_INITIAL_SPEED{0, -400};
constexpr float SPIKE_TURNS_WITHIN = 30;
constexpr int BARREL_SPLINTERS = 20;

}  // namespace

void HazardExplosionAnim::RegisterAnimations() {
    Register(ANIM_ID::EXPLODE, explodeAnim, 60, ONCE);
    SetAnim(ANIM_ID::EXPLODE);
    StopCurrentAnim();
}

void HazardExplosionAnim::Explode() {
    parentScript->Get<SpriteRenderer>()->SetEnabled(false);
    SetAndStartAnim(ANIM_ID::EXPLODE);
    SetFirstAnimationSprite();
}

// Takes the view as centred on x = 0: with its right edge at 300, a heading of 1 starts at x =
// -350. The balloons move by the whole new position, which keeps their offsets only if they were
// attached around the origin.
void Hazard::EnterFromSide(float drop) {
    const float heading = PickHeading();
    goingRight = heading > 0;
    gravity = {0, 0};
    const Vec2 corner = GameCamera::worldCameraTopRight;
    SetPosition({-heading * (corner.x + BEYOND_EDGE), corner.y - drop});
    for (Balloon* balloon : balloons) balloon->GetObject().Translate(Position());
}

void Hazard::FlyOn(float flyingSpeed) {
    speed.y = Bobbing() * BOB;
    GetObject().Translate(
        {(goingRight ? 1.f : -1.f) * Time::Delta() * flyingSpeed * speedMultiplier, 0});
    if (balloons.empty()) return;
    // Only the front balloon is pinned to the hazard's x. It keeps its own height, so its rope is
    // updated after both have moved.
    Balloon& balloon = *balloons.front();
    balloon.speed.y = Bobbing() * BALLOON_BOB;
    balloon.SetPosition({Position().x, balloon.Position().y});
    balloon.UpdateRope();
}

// Negative until it crosses that edge. With the right edge at 300, a hazard going left at x = -350
// is 50 past.
float Hazard::PastEdge() const {
    return (goingRight ? Position().x : -Position().x) - GameCamera::worldCameraTopRight.x;
}

void BombTrap::OnStarted() {
    Hazard::OnStarted();
    if (verticalBomb) return;
    // Subtracting a negative number lowers it further: -20 gives a drop of 120.
    EnterFromSide(FLYING_DROP - static_cast<float>(Random::Range(-30, -10)));
    // Fast forward pops it before it has a place; it must not drop on the floor off screen.
    if (falling) DestroyAndCleanUp();
}

void BombTrap::OnFrame() {
    if (exploded) return;
    // Tested before verticalBomb, so that a sinking bomb can fall too.
    if (falling) return Fall();
    if (verticalBomb) return;
    FlyOn(BOMBTRAP_SPEED);
    if (PastEdge() >= BEYOND_EDGE) DestroyAndCleanUp();
}

void BombTrap::Fall() {
    const std::vector<FallingObject*> victims =
        GameController::instance->CheckIfCollidesWithAnything(*this);
    if (victims.empty()) {
        if (Position().y <= FLOOR_Y) DeadlyObjectLanded(Position());
        return;
    }
    // Goes off before the victims are struck. If a barrel among them blasts this bomb in turn,
    // AllBalloonsArePopped finds `exploded` set and does nothing.
    ExplodeBomb();
    for (auto victim = victims.rbegin(); victim != victims.rend(); ++victim) {
        if (!(*victim)->IsListed()) continue;  // A barrel before it has seen to that.
        if (!dynamic_cast<SpecialObject*>(*victim)) (*victim)->LoseAllBalloons();
        (*victim)->ObjectHitByDragon();
    }
}

void BombTrap::AllBalloonsArePopped() {
    if (exploded) return;
    if (GameController::IsGameOver() || Position().y <= FLOOR_Y) return ExplodeBomb();
    falling = true;
    gravity = {0, Spike::SPIKE_GRAVITY};  // A bomb drops as a spike does.
}

void BombTrap::ExplodeBomb() {
    exploded = true;
    animController->Explode();
    speed = gravity = {0, 0};
}

void Spike::OnStarted() {
    Hazard::OnStarted();
    EnterFromSide(FLYING_DROP);
    if (falling) DestroyAndCleanUp();  // Fast forward popped it before it had a place.
}

void Spike::OnFrame() {
    if (falling)
        return GameController::instance->DestroyObjectsAround(Position(), DESTROY_RADIUS, this);
    FlyOn(SPIKE_HORIZONTAL_SPEED);
    // With the right edge at 300 it turns at x = 270. PastEdge then measures from the left edge
    // and gives -570, so it does not turn straight back.
    if (PastEdge() >= -SPIKE_TURNS_WITHIN) goingRight = !goingRight;
}

void Spike::AllBalloonsArePopped() {
    gravity = {0, SPIKE_GRAVITY};
    speed = SPIKE_INITIAL_SPEED;
    falling = true;
}

void ExplodingBarrel::Electrify() {
    ExplodeBarrel();
    speed.y = gravity.y = 0;
}

void ExplodingBarrel::ExplodeBarrel() {
    // The flag is set before the blast, which does not leave this barrel out. Two barrels in reach
    // of each other would otherwise set each other off without end.
    if (std::exchange(exploded, true)) return;
    blast->SetActive(true);
    DestroyAllBalloons(true);
    EffectController::instance->EmitBarrelParts(Position(), BARREL_SPLINTERS);
    animController->Explode();
    GameController::instance->DestroyObjectsAround(Position(), DESTROY_RADIUS);
}

}  // namespace rune
