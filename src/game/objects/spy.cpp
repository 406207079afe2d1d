/*
 * The spy runs as a state machine whose timed steps are driven by OnFrame and whose slides and
 * jumps are tweens. He slides in from a side, waits, and walks after the wizard until he is close
 * enough within a lane. There he wins at once, or, if there is a magic carpet, waits and jumps.
 * After a jump he falls back to the floor and either has won or walks on. Each change goes through
 * Enter, which also restarts the waiting time.
 */
#include "game/objects/spy.h"

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/spawn_controller.h"
#include "game/wizard/wizard.h"
#include "platform/core/time.h"

namespace rune {
namespace {

constexpr float WAITING_BEFORE_WALK_DELAY = 2, WAITING_BEFORE_JUMP_DELAY = 2;
/// Units a frame.
constexpr float WALK_SPEED = 0.5f;
constexpr float START_BEYOND_EDGE = 50, LURKING_X = 152;
constexpr float MOVE_SECONDS = 0.5f;
constexpr float REACH = 10, LANE_TOLERANCE = 5;
// His sprite is drawn in his red; only the crouch before a jump is tinted.
constexpr Color STALKING = WHITE, CROUCHING = Color::Hex(0xffeb04);

}  // namespace

void Spy::OnStarted() {
    // LANE1 brings him in from the left, any other lane from the right.
    const float side = objectLane == LANE::LANE1 ? -1 : 1;
    SetPosition({side * (GameCamera::worldCameraTopRight.x + START_BEYOND_EDGE), FLOOR_Y});
    // His balloons do not follow from SetPosition here, so their x is brought along by hand.
    SetAllBalloonPositionsX(Position().x);
    Get<SpriteRenderer>()->flipX = side > 0;
    Enter(STATE::APPEARING);
    Enemy::OnStarted();
    tween = Tween::MoveX(*this, side * LURKING_X, MOVE_SECONDS).OnComplete([this] {
        Enter(STATE::WAITING_BEFORE_WALK);
    });
}

void Spy::OnFrame() {
    if (Time::scale == 0) return;  // He walks by the frame, and would go on behind the pause menu.
    // Measured from the last Enter, so both waits start with the state itself.
    const float waited = Time::SinceSceneLoad() - lastActionStartTime;
    if (state == STATE::APPROACHING)
        Approach();
    else if (state == STATE::WAITING_BEFORE_WALK && waited > WAITING_BEFORE_WALK_DELAY)
        Enter(STATE::APPROACHING);
    else if (state == STATE::WAITING_BEFORE_JUMP && waited > WAITING_BEFORE_JUMP_DELAY &&
             !IsFalling())
        Jump();
    // He is animated only while he moves along the floor, and holds his picture while waiting,
    // jumping or after winning.
    Get<AnimBase>()->SetEnabled(state == STATE::APPROACHING || state == STATE::APPEARING);
}

void Spy::Enter(STATE next) {
    state = next;
    ResetTimer();
    // Winning leaves the colour as it was.
    if (state != STATE::WON) {
        Get<SpriteRenderer>()->color =
            state == STATE::WAITING_BEFORE_JUMP || state == STATE::JUMP ? CROUCHING : STALKING;
    }
}

void Spy::ResetTimer() {
    lastActionStartTime = Time::SinceSceneLoad();
}

bool Spy::isInLane() const {
    for (const float x :
         {SpawnController::LANE1X, SpawnController::LANE2X, SpawnController::LANE3X}) {
        if (std::abs(Position().x - x) <= LANE_TOLERANCE) return true;
    }
    return false;
}

void Spy::Approach() {
    // Read afresh at each call, so the checks after the step below see his new position.
    const auto gap = [this] {
        return GameController::currentCharacter->Position().x - Position().x;
    };
    // Within 10 units he no longer turns. His steps of 0.5 can overshoot the wizard, so a gap of
    // 0.2 becomes -0.3, and he would otherwise flip on every frame.
    if (std::abs(gap()) > REACH) Get<SpriteRenderer>()->flipX = gap() < 0;
    // A gap of exactly 0 is left out because copysign would still send him half a unit to the
    // right.
    if (gap() != 0) GetObject().Translate({std::copysign(WALK_SPEED, gap()), 0});
    // He must be near the wizard, still have his footing and stand within 5 units of a lane's
    // centre before he can act.
    if (std::abs(gap()) > REACH || IsFalling() || !isInLane()) return;

    if (GameController::magicCarpet) return Enter(STATE::WAITING_BEFORE_JUMP);
    GameController::KillWizard();
    Enter(STATE::WON);
}

void Spy::Jump() {
    Enter(STATE::JUMP);
    // The wizard's height is taken once, at take-off. The jump goes straight up and does not
    // follow him.
    tween = Tween::MoveY(*this, GameController::currentCharacter->Position().y, MOVE_SECONDS)
                .SetEase(Ease::InBack)
                .OnComplete([this] { FallBackDown(); });
}

void Spy::FallBackDown() {
    tween = Tween::MoveY(*this, FLOOR_Y, MOVE_SECONDS).SetEase(Ease::InBack).OnComplete([this] {
        CheckIfWon();
    });
}

void Spy::CheckIfWon() {
    // The outcome is read only when he is back on the floor. If the game is not over, he
    // approaches again and can go on to another jump.
    Enter(GameController::IsGameOver() ? STATE::WON : STATE::APPROACHING);
}

void Spy::AllBalloonsArePopped() {
    // A jump still running would keep setting his height against the fall, and its end would start
    // FallBackDown.
    if (state == STATE::JUMP) tween.Kill();
    Enemy::AllBalloonsArePopped();
}

}  // namespace rune
