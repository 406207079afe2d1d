/*
 * Runs the spell that opens the background's turrets for a fixed time, and the cannon fire of each
 * turret while it is open. The spell only tells the background when to open and close; each turret
 * keeps its own shot clock in OnFrame and times a puff and a bomb for each shot. A bomb then looks
 * after itself: it is dropped once far out of view, or bursts on what it meets, and the end of its
 * burst clip destroys it.
 */
#include "game/spells/turrets.h"

#include <utility>

#include "game/backgrounds/background.h"
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/effects/effect_controller.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr float SHOT_PERIOD = 3;
/// For the left turret.
constexpr Vec2 MUZZLE{30, 45}, BOMB_SPEED{200, 250}, BOMB_GRAVITY{200, -250};
constexpr float BOMB_SCATTER = 30;
constexpr float BLAST_RADIUS = 32;
constexpr float GONE_BEYOND_VIEW = 100;

}  // namespace

void TurretsSpell::OnStarted() {
    RaiseFlag();
    GameController::instance->background->OpenTurrets();
    Tween::After(*this, DURATION, [this] {
        GameController::instance->background->CloseTurrets();
        Reset();
    });
}

void TurretAnim::RegisterAnimations() {
    Register(ANIM_ID::IDLE, idleAnim, 20, ONCE);
    Register(ANIM_ID::OPEN, openAnim, 20, ONCE);
    Register(ANIM_ID::CLOSE, closeAnim, 20, ONCE);
    SetAnim(ANIM_ID::IDLE);
}

void TurretGunAnim::RegisterAnimations() {
    Register(ANIM_ID::IDLE, idleAnim, 10, LOOPED);
    Register(ANIM_ID::FIRE, fireAnim, 20, ONCE);
    SetAnim(ANIM_ID::IDLE);
}

void Turret::SetOpen(bool open) {
    turretOpen = open;
    // Restarts the shot clock, so the first bomb comes a full SHOT_PERIOD after opening and not on
    // the next frame.
    lastShot = Time::SinceSceneLoad();
    turretTop->SetAndStartAnim(open ? ANIM_ID::OPEN : ANIM_ID::CLOSE);
    PlaySound("turret");
}

void Turret::OnFrame() {
    if (!turretOpen || Time::SinceSceneLoad() - lastShot <= SHOT_PERIOD) return;
    lastShot = Time::SinceSceneLoad();
    turretGunAnimController->SetAndStartAnim(ANIM_ID::FIRE);
    // Nothing cancels these two when the turret closes, so a shot that has begun is still fired.
    Tween::After(*this, 0.2f, [this] { SpawnPuff(); }).Unscaled();
    Tween::After(*this, 0.25f, [this] { SpawnBomb(); }).Unscaled();
}

Vec2 Turret::GetBombSpawnPosition() const {
    // Only the x offset is mirrored: a left roof at x -200 fires from -170, a right one at 200
    // from 170.
    return turretTop->Position() + MUZZLE * Vec2(Facing(), 1);
}

void Turret::SpawnPuff() const {
    EffectController::instance->EmitFrogShiftPuff(GetBombSpawnPosition(), 0);
}

void Turret::SpawnBomb() const {
    const Vec2 mirror{Facing(), 1};
    Object& bomb = Instantiate(Prefabs().turretBombPrefab, &GetObject(), GetBombSpawnPosition());
    // The mirror is the bomb's in the world; the turret on the right is itself drawn mirrored.
    const float turretMirror = GetObject().ToWorld().Determinant() < 0 ? -1 : 1;
    // The bomb is the turret's child and inherits its flip. On a mirrored right turret both
    // factors are -1, so the local x scale is 1 and the bomb still looks mirrored in the world.
    bomb.localScale = mirror * Vec2(turretMirror, 1);
    auto& body = *bomb.Get<PhysicsEntity>();
    // The scatter is added before the mirror, so both sides spread alike relative to the way they
    // face.
    body.speed = (BOMB_SPEED + Vec2{Random::Value(), Random::Value()} * BOMB_SCATTER) * mirror;
    body.gravity = BOMB_GRAVITY * mirror;
    PlaySound("cannonfire");
}

void TurrentBombAnim::RegisterAnimations() {
    Register(ANIM_ID::IDLE, idleAnim, 10, LOOPED);
    Register(ANIM_ID::EXPLODE, explosionAnim, 20, ONCE);
    SetAnim(ANIM_ID::IDLE);
}

void TurretBomb::OnStarted() {
    animController = Get<TurrentBombAnim>();
    physicsEntity = Get<PhysicsEntity>();
}

void TurretBomb::OnFrame() {
    if (GameCamera::IsFarOffScreen(Position(), GONE_BEYOND_VIEW)) return DestroyObject();
    GameController& game = *GameController::instance;
    if (game.DestroyBalloonsAroundKillAll(Position(), BLAST_RADIUS)) return ExplodeBomb();
    // The count is taken once, before the blast removes anything. The first pass starts the burst;
    // later ones only repeat the blast.
    for (auto touched = game.CheckIfCollidesWithAnything(*physicsEntity).size(); touched > 0;
         --touched) {
        ExplodeBomb();
        game.DestroyObjectsAround(Position(), BLAST_RADIUS);
    }
}

void TurretBomb::ExplodeBomb() {
    // A burning bomb gets here again on later contacts. Restarting the clip each time would put
    // off its end, which is what destroys the bomb.
    if (std::exchange(exploding, true)) return;
    animController->SetAndStartAnim(ANIM_ID::EXPLODE);
    physicsEntity->speed = physicsEntity->gravity = {0, 0};
}

}  // namespace rune
