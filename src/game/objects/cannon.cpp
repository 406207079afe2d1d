/*
 * Turns drawn shapes into moves between three lanes and shots of a released balloon spike. The
 * lane changes at once while a tween brings the cannon there, and shots are held back by a
 * cooldown.
 */
#include "game/objects/cannon.h"

#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/objects/balloon.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"

namespace rune {

void Cannon::ProcessShape(SHAPE shape) {
    if (shape == SHAPE::V) MoveCannonDown();
    if (shape == SHAPE::DELTA) MoveCannonUp();
    if (shape == SHAPE::HORIZ_LINE) Fire();
}

void Cannon::MoveBy(int lanes) {
    const auto target = static_cast<LANE>(static_cast<int>(currentLane) + lanes);
    // A step beyond the top or bottom lane is dropped.
    if (target < LANE::TOP || target > LANE::BOTTOM) return;
    currentLane = target;
    const int above = static_cast<int>(LANE::MID) - static_cast<int>(target);
    // Measured from the middle and not from where the cannon is now, so a move begun during
    // another still ends on a lane. TOP gives 1, thus 120 above.
    Tween::Move(*this, midPosition + Vec2(0, static_cast<float>(above) * MOVEMENT_DIST), 0.5f);
}

void Cannon::Fire() {
    // The first shot can come at time 0, since lastShot starts one cooldown earlier.
    if (Time::Now() - lastShot < COOLDOWN_IN_SECS) return;
    lastShot = Time::Now();
    Instantiate(Prefabs().cannonSpikeLeftPrefab, &GameController::instance->GetObject(), Position())
        .Get<BalloonSpike>()
        ->Release();
    Get<Animator>()->SetTrigger("Fire");
}

}  // namespace rune
