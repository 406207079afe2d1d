/*
 * Runs a knight's animations and their sounds, and leaves debris and coins when he is beaten. POP
 * leads into FALLING and LANDING into RAGE. He is beaten either in the air, through
 * ObjectHitByDragon, or on the ground, through FallingEnemyHitTheGround. GetAnimController decides
 * whether the knight or the frog animator plays.
 */
#include "game/objects/knight.h"

#include "game/effects/effect_controller.h"
#include "platform/core/random.h"
#include "player/sound_manager.h"
#include "recognition/util.h"

namespace rune {
namespace {

constexpr float DEBRIS_Y = -215;

}  // namespace

void KnightAnim::RegisterAt(int fps) {
    Register(ANIM_ID::IDLE, idleAnim, fps, LOOPED);
    Register(ANIM_ID::FALLING, fallingAnim, fps, LOOPED);
    Register(ANIM_ID::LANDING, landingAnim, fps, ONCE);
    Register(ANIM_ID::POP, popAnim, fps, ONCE);
    Register(ANIM_ID::RAGE, rageAnim, fps, LOOPED);
    Register(ANIM_ID::ELECTRIFY, electrifyAnim, fps, LOOPED);
}

void KnightAnim::RegisterAnimations() {
    RegisterAt(60);
    SetAnim(ANIM_ID::IDLE);
}

// Only LANDING and POP are registered to play once, so the looped ones need no successor here.
void KnightAnim::OnAnimationEnd(ANIM_ID animationId) {
    if (animationId == ANIM_ID::LANDING) SetAnim(ANIM_ID::RAGE);
    if (animationId == ANIM_ID::POP) SetAnim(ANIM_ID::FALLING);
}

void KnightAnim::OnPostAnimate(ANIM_ID animationId) {
    if (animationId == ANIM_ID::POP && JustReached(12)) PlaySound(SurpriseSound());
    if (animationId == ANIM_ID::LANDING && Get<Enemy>()->firstLanded)
        PlayLandingSounds("knight_cheer");
}

void KnightAnim::PlayLandingSounds(std::string_view cheer) const {
    if (JustReached(6)) PlaySound("knight_landed");
    if (JustReached(9)) PlaySound("knight_landed2");
    if (JustReached(22)) PlaySound(cheer);
}

void FrogAnim::OnStarted() {
    squeakDelay = Random::Range(60, 120);
}

void FrogAnim::OnPostAnimate(ANIM_ID animationId) {
    // The countdown stands still outside IDLE, because the first test skips the decrement. Without
    // a call to the base version, a frog has none of the knight's cries.
    if (animationId != ANIM_ID::IDLE || --squeakDelay > 0) return;
    squeakDelay = Random::Range(120, 210);
    PlaySound("squeak");
}

void Knight::OnCreated() {
    // Set before the base set-up, so that GetAnimController already has an animator to return
    // there.
    animController = Get<AnimBase>();
    Enemy::OnCreated();
}

void Knight::ObjectHitByDragon() {
    IncreaseKillCount();
    EmitDebris(Position());
    EmitCoins(Position());
    // Remove leaves the balloons alone, so whoever strikes a knight must deal with them first, as
    // BombTrap::Fall does with LoseAllBalloons.
    Remove();
}

AnimBase* Knight::GetAnimController() {
    return isFrog && !keepsItsWaysAsFrog ? frogAnimController : animController;
}

void Knight::FallingEnemyHitTheGround(bool noCoins) {
    const Vec2 position{Position().x, DEBRIS_Y};
    Thud();
    if (!isFrog || keepsItsWaysAsFrog) EmitDebris(position);
    if (!noCoins) EmitCoins(position);
}

void Knight::EmitCoins(Vec2 position) {
    EffectController::instance->EmitCoins(position, EffectController::GetCoinsForKnight(), true);
}

void Knight::Thud() {
    Util::HapticLow();
}

}  // namespace rune
