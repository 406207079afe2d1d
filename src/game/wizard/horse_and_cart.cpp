/*
 * Plays the cart's arrival as a chain in which the end of one step starts the next. The tween of
 * OnStarted ends in BrakingFinished, which starts the wobble clip; that clip's end comes back
 * through the static instance to WobbleFinished, a timer leads to ReverseFinished, and a last
 * tween drives off and ends the dust. On a magic carpet level OnStarted returns before setting the
 * instance, and the chain never starts.
 */
#include "game/wizard/horse_and_cart.h"

#include <algorithm>

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/effects/effect_controller.h"
#include "game/wizard/wizard.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr Vec2 START{-254.6f, -217};
/// From the controller to the tip of the horse's nose.
constexpr float HORSE_REACH = 70;
constexpr float STOP_X = 90;
constexpr float EXIT_X = 390;
constexpr float ROCK = 10;
constexpr int WHEEL_SPIN_FRAME = 20;
constexpr int DUST_PER_PUFF = 3;

}  // namespace

void InGameHorseAnim::RegisterAnimations() {
    Register(ANIM_ID::BRAKING, brakingAnim, 30, ONCE);
    Register(ANIM_ID::WOBBLE, wobbleAnim, 20, ONCE);
    Register(ANIM_ID::REVERSE, reverseAnim, 20, ONCE);
    SetAnim(ANIM_ID::BRAKING);
}

void InGameHorseAnim::OnAnimationEnd(ANIM_ID animationId) {
    // Only the wobble's end leads on. The braking and the reverse are timed by the controller's
    // tweens.
    if (animationId != ANIM_ID::WOBBLE) return;
    Log("WOBBLE FINISHED");
    InGameHorseAndCartController::instance->WobbleFinished();
}

void InGameHorseAnim::OnPostAnimate(ANIM_ID animationId) {
    if (animationId == ANIM_ID::WOBBLE && GetCurrentFrame() >= WHEEL_SPIN_FRAME) {
        InGameHorseAndCartController::instance->ActivateWheel();
    }
}

void InGameCartWheelAnim::RegisterAnimations() {
    Register(ANIM_ID::SLOW, slowAnim, 30, LOOPED);
    Register(ANIM_ID::FAST, fastAnim, 30, LOOPED);
    SetAnim(ANIM_ID::SLOW);
}

void InGameHorseAndCartController::OnStarted() {
    if (GameController::magicCarpet) return;
    instance = this;
    // Further out on a wide screen, where the horse would wait with its nose in view.
    SetPosition({std::min(START.x, GameCamera::worldCameraBottomLeft.x - HORSE_REACH), START.y});
    Tween::MoveX(*this, STOP_X, 0.5f).SetDelay(1).OnComplete([this] { BrakingFinished(); });
    Tween::After(*this, 0.5f, [] { PlaySound("braking"); }).Unscaled();
}

void InGameHorseAndCartController::BrakingFinished() {
    horseAnim->SetAndStartAnim(ANIM_ID::WOBBLE);
    brakingEffect->SetActive(false);
    cartWheel->StopCurrentAnim();
    // The resting x is read before the rock, so that the cart goes back by ROCK and returns
    // exactly to it.
    const float x = cartObject->localPosition.x;
    Tween::Sequence(*this)
        .Append(Tween::LocalMoveX(*cartObject, x - ROCK, 0.3f))
        .Append(Tween::LocalMoveX(*cartObject, x, 0.2f));
    Tween::After(*this, 0.05f, [] {
        GameController::currentCharacter->JumpOutOfCart();
    }).Unscaled();
}

void InGameHorseAndCartController::WobbleFinished() {
    generateParticles = true;
    Tween::After(*this, 0.5f, [this] { ReverseFinished(); }).Unscaled();
    horseAnim->SetAndStartAnim(ANIM_ID::REVERSE);
    // The wobble clip turns the wheel on from WHEEL_SPIN_FRAME. Doing it here too covers a clip
    // that ends sooner, before the fast spin starts.
    ActivateWheel();
    wheelAnim->SetAndStartAnim(ANIM_ID::FAST);
    spinningEffect->SetActive(true);
    PlaySound("skid");
}

void InGameHorseAndCartController::ReverseFinished() {
    Tween::MoveX(*this, EXIT_X, 1).SetEase(Ease::InSine).OnComplete([this] { DriveOffFinished(); });
    // This wheel has stood still since BrakingFinished, and turns again only now that the cart
    // moves.
    cartWheel->StartCurrentAnim();
    PlaySound("neigh");
}

void InGameHorseAndCartController::OnFrame() {
    // Dust comes on odd frames only, and not while time is stopped.
    if (!generateParticles || Time::scale <= 0 || Time::FrameCount() % 2 == 0) return;
    for (int i = 0; i < DUST_PER_PUFF; ++i) {
        // With the default offset of -15, the dust starts between 40 and 10 to the left of the
        // wheel.
        const Vec2 scatter{Random::Range(-25, 5), Random::Range(-5, 5)};
        EffectController::instance->Create(Random::Pick(Prefabs().cartParticlePrefabs),
                                           wheelAnim->Position() + cartParticlesOffset + scatter);
    }
}

}  // namespace rune
