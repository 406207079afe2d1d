/*
 * While attachedToKnight is set, a projectile skips the inherited start-up and physics, and a
 * throw moves it with tweens alone. The end of a throw either destroys it or clears that flag,
 * lists it as a falling object and gives it its balloons. From then on the inherited physics
 * carries it, and OnFrame settles what reaching the floor means.
 */
#include "game/objects/projectile.h"

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/spawn_controller.h"
#include "game/effects/effect_controller.h"
#include "level/run_state.h"
#include "platform/core/log.h"

namespace rune {
namespace {

constexpr Vec2 PROJECTILE_GRAVITY{0, -400};
constexpr Vec2 PROJECTILE_INITIAL_SPEED{0, -400};
/// From its origin down to its bottom.
constexpr float OFFSET_Y = 14;
constexpr float HOP_HEIGHT = 50;
constexpr float BEYOND_EDGE = 50;
constexpr int ROPE = 60;

}  // namespace

void Projectile::OnStarted() {
    if (!attachedToKnight) HangingObject::OnStarted();
}

void Projectile::OnPhysicsStep() {
    if (!attachedToKnight) HangingObject::OnPhysicsStep();
}

void Projectile::OnFrame() {
    if (attachedToKnight || Position().y - OFFSET_Y >= FLOOR_Y) return;
    // With balloons left, touching the floor is a deadly landing. Once AllBalloonsArePopped has
    // set falling, the same contact only makes an explosion at floor level.
    if (!falling) return DeadlyObjectLanded(Position());
    EffectController::instance->CreateExplosion({Position().x, FLOOR_Y});
    DestroyAndCleanUp();
}

void Projectile::AllBalloonsArePopped() {
    gravity = PROJECTILE_GRAVITY;
    speed = PROJECTILE_INITIAL_SPEED;
    falling = true;
}

void Projectile::FlyToLane(LANE currentLane, bool goingRight) {
    const auto lane = static_cast<LANE>(static_cast<int>(currentLane) + (goingRight ? 1 : -1));
    // Thrown right from LANE3, it would need a lane past the last, so it heads for a point 50
    // units outside the view instead. Having no lane at all counts as the same case.
    const bool offscreen = currentLane == LANE::NONE || lane < LANE::LANE1 || lane > LANE::LANE3;
    const float edge =
        (GameCamera::worldCameraTopRight.x + BEYOND_EDGE) * (goingRight ? 1.f : -1.f);

    const float y = Position().y;
    // Up and down take half of THROW_SECONDS each and the sideways move takes all of it, so the
    // hop is back at its starting height just as the lane is reached.
    Tween::Sequence(*this)
        .Append(Tween::MoveY(*this, y + HOP_HEIGHT, SpawnerThrows::THROW_SECONDS / 2)
                    .SetEase(Ease::OutSine))
        .Append(Tween::MoveY(*this, y, SpawnerThrows::THROW_SECONDS / 2).SetEase(Ease::InSine));
    Tween::MoveX(*this, offscreen ? edge : SpawnController::GetLaneXPosition(lane),
                 SpawnerThrows::THROW_SECONDS)
        .OnComplete([this, offscreen] { FinishedMovingIntoPosition(offscreen); });
}

void Projectile::FinishedMovingIntoPosition(bool goingOffscreen) {
    Log("finished:{}", goingOffscreen);
    SetupSpriteSortingOrder();
    if (goingOffscreen) return DestroyAndCleanUp();

    // OnPhysicsStep and OnFrame do nothing until this is cleared.
    attachedToKnight = false;
    GameController::AddFallingObject(*this);
    speed = gravity = knightsGravity;
    for (std::size_t i = 0; i < balloonDefs.size(); ++i) {
        AddBalloonWithDef(BalloonOffset(i), speed, gravity, ROPE, balloonDefs[i], true);
    }
}

}  // namespace rune
