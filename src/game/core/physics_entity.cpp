/*
 * Moves objects as circles: gravity and friction change the speed, and the new speed then changes
 * the position. OnPhysicsStep chooses the length of the step from the tutorial, the pause and the
 * time scale, and Simulate carries it out, with a bounce on a flat floor. Pushing circles apart is
 * left to callers of CollisionWith.
 */
#include "game/core/physics_entity.h"

#include "game/core/game_camera.h"
#include "game/hud/tutorial_controller.h"
#include "game/spells/spell_controller.h"
#include "level/run_state.h"
#include "platform/core/time.h"
#include "recognition/util.h"

namespace rune {
namespace {

constexpr float FLOOR_HALF_LENGTH = 1000;
constexpr float BOUNCE = 0.9f;

}  // namespace

void PhysicsEntity::OnPhysicsStep() {
    const float dt = TutorialController::tutorialActive ? TutorialStep() : Time::FIXED_STEP;
    if (dt == 0) return;

    // An independent entity takes full steps at any scale but 1, even at 0. One that is held by
    // the pause drops to the second branch instead, which stands still at scale 0.
    const bool heldByPause = elementsStopsOnPause && RunState::gamePaused;
    if (Time::scale != 1 && elementIsTimeScaleIndependent && !heldByPause) {
        Simulate(Time::FIXED_STEP);
    } else if (Time::scale != 0) {
        Simulate(dt);
    }
}

float PhysicsEntity::TutorialStep() const {
    // At a height of 55 it is 25 into a band of 50, so the step is halved. Outside the band, below
    // it too, the step is whole.
    const float above = Position().y - TUTORIAL_SLOWDOWN_LOWEST;
    const bool inBand = above > 0 && above < TUTORIAL_SLOWDOWN_HEIGHT;
    return Time::FIXED_STEP * (inBand ? above / TUTORIAL_SLOWDOWN_HEIGHT : 1);
}

void PhysicsEntity::Simulate(float dt) {
    if (SpellController::spellFastForward) dt *= SpellController::FAST_FORWARD_FACTOR;
    speed += gravity * dt;
    // Friction is the share of speed kept over one second: 0.5 with a step of 0.02 keeps 0.99. In
    // a step longer than 1 the linear form could turn the speed around, so the share is applied
    // once.
    speed = dt <= 1 ? speed - speed * (1 - friction) * dt : speed * friction;

    const Vec2 from = Position();
    const Vec2 to = from + speed * dt;
    SetPosition(to);
    GetObject().localRotation += rot * dt;
    if (!simulateFloorPhysics) return;

    // Raised by the radius, so that the center can be tested in place of the circle's edge.
    const float floor = FLOOR_Y + radius;
    const auto crossing = Util::SegmentsIntersection(from, to, {-FLOOR_HALF_LENGTH, floor},
                                                     {FLOOR_HALF_LENGTH, floor});
    if (!crossing.isIntersected || to.y > floor) return;
    // Mirrors the overshoot: with the floor at 10, an end at 4 becomes 16.
    SetPosition({to.x, 2 * floor - to.y});
    speed = BOUNCE * Vec2(speed.x, -speed.y);
    if (collisionDel) collisionDel();
}

void PhysicsEntity::CollisionWith(const PhysicsEntity& entity) {
    CollisionWith(entity, Position(), entity.Position());
}

bool PhysicsEntity::CollisionWith(const PhysicsEntity& entity, Vec2 at, Vec2 entityAt) {
    const Vec2 away = at - entityAt;
    const float overlap = radius + entity.radius - Length(away);
    // Circles that just touch are not pushed, although CheckIfCollisionWith counts them as
    // colliding.
    if (!(overlap > 0)) return false;
    GetObject().Translate(Normalized(away) * overlap);
    return true;
}

bool PhysicsEntity::CheckIfCollisionWith(const PhysicsEntity& entity) const {
    return &entity != this && CheckIfCollisionWith(entity.Position(), entity.radius);
}

bool PhysicsEntity::CheckIfCollisionWith(Vec2 pos, float otherRadius) const {
    return Distance(Position(), pos) <= radius + otherRadius;
}

void CallPhysicsStep::OnFrame() {
    if (Time::scale == 0 && pe) pe->OnPhysicsStep();
}

void SuperSimplePhysics::OnFrame() {
    if (Time::scale <= 0) return;
    GetObject().Translate(velocity * Time::Delta());
    velocity += acceleration;
}

}  // namespace rune
