/*
 * Runs the scenery behind a game: it registers the theme with the game controller, shakes the
 * camera, measures how low the knights hang, and moves the turrets, jousters, clouds and horde.
 * Each OnStarted calls its parent's first, because the positions it records depend on what the
 * parent has set. The snap methods later bring things back to those recorded positions.
 */
#include "game/backgrounds/background.h"

#include <algorithm>

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/objects/enemy.h"
#include "game/spells/turrets.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "player/sound_manager.h"
#include "recognition/util.h"

namespace rune {
namespace {

// Also the upper limit of the result. It is far above ALARM_HEIGHT, so an empty field raises no
// alarm.
constexpr float NO_ENEMY = 1000;
constexpr float SNAP_SECONDS = 0.1f;
constexpr float TURRET_START_BEYOND_EDGE = 50;

constexpr float JOUST_PERIOD = 10;

constexpr float ALARM_HEIGHT = 120;
// Counted in frames: the bell sounds at 0, 30, 60 and 90, then stays silent until the alarm has
// ended and begun again.
constexpr int BELL_PERIOD = 30, BELL_FRAMES = 100;
constexpr Vec2 HORDE_RISE{0, 75};
/// The share of the remaining way that the horde goes in a frame.
constexpr float HORDE_PACE = 0.1f;

// The side is -1 for left and 1 for right. Returns the resting place while the turret is still on
// its way, so callers must not read its position instead.
Vec2 SlideIn(Object& turret, float side) {
    const float y = turret.Position().y;
    const Vec2 rest{side * TurretBackground::TURRET_FIXED_OFFSET, y};
    turret.SetPosition({side * (GameCamera::worldCameraTopRight.x + TURRET_START_BEYOND_EDGE), y});
    Tween::Move(turret, rest, 1);
    return rest;
}

// Moves by frames, not by time: at 0.25 a frame a strip repeats after 446 / 0.25 = 1784 frames.
void Drift(Object& sky, float perFrame) {
    sky.localPosition.x =
        Util::WrapToRange(sky.localPosition.x + perFrame, 0.f, BackgroundClassic::SKY_WIDTH);
}

}  // namespace

void Background::OnCreated() {
    GameController::instance->background = this;
}

void Background::OnStarted() {
    SetPosition({0, FLOOR_Y});
    GameController::cam->clearColor = cameraBackgroundColor;
}

void Background::ShakeBackground() {
    Tween::Shake(*GameController::cam, 0.5f, {10, 10}, 20).OnComplete(SnapToCorrectPosition);
}

void Background::SnapToCorrectPosition() {
    // The last of several shakes tidies up for them all.
    Object& camera = *GameController::cam;
    if (!Tween::IsTweening(camera)) Tween::Move(camera, GameCamera::originalPosition, SNAP_SECONDS);
}

// Knights at 90 and 200 units above the floor give 90; one below the floor gives a negative
// distance, which still counts as the closest.
float Background::GetClosestEnemyDistanceToFloor() const {
    float closest = NO_ENEMY;
    for (FallingObject* object : GameController::instance->fallingObjects) {
        if (dynamic_cast<Enemy*>(object) && !object->IsFalling())
            closest = std::min(closest, object->Position().y - FLOOR_Y);
    }
    return closest;
}

void TurretBackground::OpenTurrets() {
    leftTurret->Get<Turret>()->OpenTurret();
    rightTurret->Get<Turret>()->OpenTurret();
}

void TurretBackground::CloseTurrets() {
    leftTurret->Get<Turret>()->CloseTurret();
    rightTurret->Get<Turret>()->CloseTurret();
}

void TurretBackground::OnStarted() {
    Background::OnStarted();
    leftTurretPosition = SlideIn(*leftTurret, -1);
    rightTurretPosition = SlideIn(*rightTurret, 1);
}

void BackgroundJousting::OnFrame() {
    // Measured from the scene's load, not from this object's start: a field created 25 seconds
    // into a scene sends the jousters on its first frame.
    if (Time::SinceSceneLoad() - lastSpawn <= JOUST_PERIOD) return;
    Log("RNU");
    lastSpawn = Time::SinceSceneLoad();
    jousterLeft->running = jousterRight->running = true;
}

// Useful only after OnStarted, which records the position; until then it is zero.
void BackgroundClassic::SnapLeftTurretToCorrectPosition() {
    Tween::Move(*leftTurret, leftTurretPosition, SNAP_SECONDS);
}

void BackgroundClassic::SnapRightTurretToCorrectPosition() {
    Tween::Move(*rightTurret, rightTurretPosition, SNAP_SECONDS);
}

void BackgroundClassic::SnapFloorToCorrectPosition() {
    Tween::Move(*floor, floorPosition, SNAP_SECONDS);
}

void BackgroundClassic::OnStarted() {
    TurretBackground::OnStarted();
    // This object's own position, which the call above has set to the middle of the floor line.
    floorPosition = Position();
    hordeBottomPosition = horde->Position();
}

void BackgroundClassic::OnFrame() {
    Drift(*sky1, 0.25f);
    Drift(*sky2, 0.5f);

    const bool alarmed = GetClosestEnemyDistanceToFloor() < ALARM_HEIGHT;
    if (alarmed && soundCount < BELL_FRAMES && soundCount % BELL_PERIOD == 0) PlaySound("bell");
    soundCount = alarmed ? soundCount + 1 : 0;
    if (alarmed) bell->StartCurrentAnim();
    // Stops only on the first frame of the animation, so that the bell finishes its swing.
    if (!alarmed && bell->GetCurrentFrame() == 0) bell->StopCurrentAnim();
    const Vec2 hordeTargetPosition = hordeBottomPosition + (alarmed ? HORDE_RISE : Vec2(0));
    // Covers a tenth of what remains, so the horde slows as it arrives: of 75 units it rises 7.5,
    // then 6.75. The target can change midway without a jump.
    horde->SetPosition(Lerp(horde->Position(), hordeTargetPosition, HORDE_PACE));
}

}  // namespace rune
