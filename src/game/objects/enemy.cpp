/*
 * Takes a knight from hanging under balloons to its end: popped, it falls and bursts; as a frog it
 * floats out of the view; let down alive, it may end the run. Each physics step moves it, then its
 * balloons, and then CheckIfEnemyLanded tests the height and picks the ending. The flags
 * enemyFalling, enemyLanded and isFrog and the counter electrifyCount hold its state between
 * calls. AllBalloonsArePopped scores the kill, not the landing.
 */
#include "game/objects/enemy.h"

#include <stdexcept>

#include "game/backgrounds/background.h"
#include "game/core/anim_base.h"
#include "game/core/debug_aids.h"
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/effects/effect_controller.h"
#include "game/hud/tutorial_controller.h"
#include "game/spells/extra_life.h"
#include "game/spells/spell_controller.h"
#include "platform/core/time.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr float HOP_SPEED = 100;
constexpr float FALL_GRAVITY = -500;
constexpr int FROZEN_FRAMES = 30;
constexpr int TIME_ATTACK_COINS = 2;
constexpr Vec2 FROG_LIFT{0, 50};
constexpr float FROG_GONE_ABOVE_VIEW = 50;
constexpr float SUNK_BELOW_VIEW = 130;
constexpr float AUTO_KILL_Y = -125;

}  // namespace

void Enemy::AllBalloonsArePopped() {
    if (AnimBase* anim = GetAnimController()) anim->SetAnim(ANIM_ID::POP);
    // The hop gains about 10 units before the drop: 100 squared over twice 500.
    speed.y = HOP_SPEED;
    gravity.y = FALL_GRAVITY;
    enemyFalling = true;
    IncreaseKillCount();
    if (GameController::IsTimeAttackMode())
        EffectController::instance->EmitCoins(Position(), TIME_ATTACK_COINS, false);
    if (TutorialController::tutorialActive && TutorialController::IsWaiting())
        TutorialController::AdvanceState();
}

void Enemy::Electrify() {
    // One already beaten has scored; the thaw would score it again.
    if (IsFalling() || HasLanded()) return;
    DestroyAllBalloons(true);
    if (AnimBase* anim = GetAnimController()) anim->SetAnim(ANIM_ID::ELECTRIFY);
    // It hangs still without balloons until OnFrame's count runs out and calls
    // AllBalloonsArePopped, so the kill scores then and not here.
    speed.y = gravity.y = 0;
    electrifyCount = FROZEN_FRAMES;
}

void Enemy::TurnIntoFrog() {
    if (isFrog || IsFalling() || !frogAnimController) return;
    EffectController::instance->EmitFrogShiftPuff(Position(), 0);
    if (AnimBase* anim = GetAnimController()) anim->SetEnabled(false);
    frogAnimController->SetEnabled(true);
    speed = {0, 0};
    // An upward pull from rest: it drifts to the top, where CheckIfEnemyLanded removes it without
    // a score.
    gravity = FROG_LIFT;
    isFrog = true;
}

void Enemy::OnPhysicsStep() {
    if (!enemyLanded) {
        PhysicsEntity::OnPhysicsStep();
        UpdateBalloons();
    }
    CheckIfEnemyLanded();
}

void Enemy::OnFrame() {
    // Fast forward or the exploding balloons may have dropped it meanwhile, and it has scored.
    if (electrifyCount >= 0 && electrifyCount-- == 0 && !IsFalling()) AllBalloonsArePopped();
}

AnimBase* Enemy::GetAnimController() {
    // Each knight must override this, even one without animations, which returns null: popping,
    // freezing and landing ask for it.
    throw std::logic_error("GetAnimController not implemented in derived class!");
}

void Enemy::IncreaseKillCount() {
    if (GameController::IsGameOver()) return;
    GameController::killCount += SpellController::ScoreFactor();
    GameController::instance->ShowScore();
}

void Enemy::CreateFirePillar(Vec2 position) {
    EffectController::instance->CreateFirePillar(position);
}

void Enemy::AutoKill() {
    IncreaseKillCount();
    DestroyAndCleanUp();
}

void Enemy::FixEnemyLayer() {
    if (!GameController::IsTimeAttackMode()) return;
    SetLayerOfAll(*this, "EnemiesTimeAttack");
    SetAllBallooonLayer("EnemiesTimeAttack");
}

void Enemy::CheckIfEnemyLanded() {
    const auto [x, y] = std::pair(Position().x, Position().y);
    if (isFrog && y > GameCamera::worldCameraTopRight.y + FROG_GONE_ABOVE_VIEW)
        return DestroyAndCleanUp();
    if (enemyLanded) return;
    if (Cheats::instance && Cheats::instance->AUTO_KILL_ENEMIES && y <= AUTO_KILL_Y)
        return AutoKill();

    const float standingY = FLOOR_Y + landingYOffsetForLegs;
    if (y > standingY) return;
    // Time attack has no floor: enemyLanded stays false, and a knight that sinks 130 below the
    // view is removed without costing the run.
    if (GameController::IsTimeAttackMode()) {
        if (y < GameCamera::worldCameraBottomLeft.y - SUNK_BELOW_VIEW) DestroyAndCleanUp();
        return;
    }

    // Set before an ending runs, so the next step neither moves it nor lands it again.
    enemyLanded = true;
    SetPosition({x, standingY});
    if (enemyFalling) return Burst(false);
    LandAlive();
}

Vec2 Enemy::FloorPoint() const {
    return {Position().x, FLOOR_Y};
}

void Enemy::LandAlive() {
    DestroyAllBalloons(false);
    // The order decides what pays: the extra life first, then AbsorbLanding, and only then the
    // run. Once the run is over, a later knight just stands.
    if (SpellController::spellExtraLifeActive && !enemyBurning) return Burn();
    if (GameController::AbsorbLanding()) return Burst(true);
    if (!GameController::IsGameOver()) EndRun();
    Stand();
}

void Enemy::EndRun() {
    firstLanded = true;
    GameController::LoseRun();
    SetLayerOfAll(*this, "NewFirePillar");
    CreateFirePillar(FloorPoint());
    if (GameController::IsCastleLevel()) return;

    // Set before Stand starts the landing animation, which would otherwise freeze with the time
    // scale at 0.
    if (AnimBase* anim = GetAnimController()) anim->ignoreTimescale = true;
    Time::scale = 0;
}

void Enemy::Burst(bool noCoins) {
    EffectController& effects = *EffectController::instance;
    isFrog ? effects.CreateFrogExplosion(FloorPoint()) : effects.CreateExplosion(FloorPoint());
    PlaySound("knight_impact");
    // Comes before Remove, so that an override can still throw its debris from this knight's
    // place.
    FallingEnemyHitTheGround(noCoins);
    Remove();
    GameController::instance->background->ShakeBackground();
}

void Enemy::Stand() {
    if (AnimBase* anim = GetAnimController()) anim->SetAnim(ANIM_ID::LANDING);
    EnemyHasLanded();
}

void Enemy::Burn() {
    enemyBurning = true;
    // Hung on the game controller's object, since the knight itself goes on the next line.
    Instantiate(Prefabs().extraLifeEnemyBurnPrefab, &GameController::instance->GetObject(),
                FloorPoint());
    Remove();
    if (ExtraLife::instance) ExtraLife::instance->HideLava();
}

}  // namespace rune
