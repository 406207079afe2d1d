/*
 * Runs the offer of a second life, from the collected bottle's flight to the fairy's stroke that
 * revives the wizard. FairyPopUp takes the player's choice, and declining leads to the game-over
 * transition. FairyHelper starts FlyingFairy, which follows a spline chosen by lane and then plays
 * the HIT clip; a frame of that clip calls Revive on the wizard. Delays and tweens here are
 * unscaled, so they run whatever Time::scale is.
 */
#include "frontend/popups/fairy_pop_up.h"

#include <utility>

#include "frontend/popups/pop_up_controller.h"
#include "game/core/front_end.h"
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/effects/effect_controller.h"
#include "game/spells/spell_controller.h"
#include "game/wizard/wizard.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"

namespace rune {
namespace {

constexpr Vec2 BOTTLE_TARGET{0, -18};
constexpr int FLIGHT_FRAMES = 200;
/// Over this last share of her flight she homes in on her place beside the wizard.
constexpr float HOMING = 0.1f;
constexpr Vec2 BESIDE_WIZARD{20, 40};
constexpr int WAND_FRAME = 19;
constexpr int FAIRY_FPS = 15;
constexpr float RAYS_TURN_SECONDS = 7;

}  // namespace

void FairyPopUp::StartAnimation() {
    Object* bottle = GameController::collectedFairyBottleObject;
    if (!bottle) return;
    bottle->Get<RigidBody>()->SetEnabled(false);
    SetLayerOfAll(*bottle, "HUD");
    Tween::MoveX(*bottle, BOTTLE_TARGET.x, 1).SetEase(Ease::OutExpo).Unscaled();
    // Both tweens last one second, but only the end of the vertical one opens the pop-up, so the
    // bottle is destroyed once.
    Tween::MoveY(*bottle, BOTTLE_TARGET.y, 1).SetEase(Ease::OutBack).Unscaled().OnComplete([this] {
        DestroyBottle();
    });
    PopUpController::instance->DisablePauseButton();
}

void FairyPopUp::DestroyBottle() {
    premiumSymbolObject->SetActive(true);
    nonPremiumSymbolObject->SetActive(false);
    Get<Animator>()->SetTrigger("Play");
    GameController::collectedFairyBottleObject->Destroy();
}

bool FairyPopUp::Decide() {
    // exchange returns the old value, so the first call gets true and later ones false.
    // FairyHelper's Cancel asks here too, so a use and a decline cannot both go through.
    return !std::exchange(decided, true);
}

void FairyPopUp::UseButtonPressed() {
    if (!Decide()) return;
    Get<Animator>()->SetTrigger("Used");
    ++GameController::reviveNumber;
}

void FairyPopUp::CancelButtonPressed() {
    if (!Decide()) return;
    Get<Animator>()->SetTrigger("Cancel");
    Tween::After(*this, 1, StartGameOverTransition).Unscaled();
}

void FairyPopUp::StartGameOverTransition() {
    FrontEnd::Get().ShowGameOverTransition();
}

void FairyPopUp::UpdateTime(float timeScale) {
    Time::scale = timeScale;
}

void FairyPopUp::ReviveCharacter() {
    if (FairyWizardHighlight::instance)
        FairyWizardHighlight::instance->Get<Animator>()->SetTrigger("Flash");
    if (EffectController::lastFirePillar) EffectController::lastFirePillar->Destroy();
    SpellController::DestroyLandedEnemies();
    SpellController::DestroyAllFallingEnemies();
    Time::scale = GameController::instance->m_TimeScale;
    GameController::gameOver = 0;
    GameController::levelFailed = false;
    // Its end took a life while the offer was on its way; the run goes on, and the life comes back.
    GameController::GiveBackLostLife();
}

void FairyHelper::PlayAdvert() {
    StartPart1Animation();
}

void FairyHelper::StartPart1Animation() {
    Get<Animator>()->SetTrigger("Play1");
}

void FairyHelper::StartFairy() {
    fairy->PlayFairy();
}

void FairyHelper::ReviveWizard() {
    GameController::currentCharacter->Revive();
}

void FairyHelper::CancelButtonPressed() {
    if (!FairyPopUp::instance->Decide()) return;
    Log("pressed cancel");
    CancelContinueAfterAd();
}

void FairyHelper::CancelContinueAfterAd() {
    // The banner comes after one second and the transition after two, both counted from here.
    Tween::After(*this, 1, [] { FrontEnd::Get().ShowGameOverBanner(); }).Unscaled();
    Get<Animator>()->SetTrigger("Cancel");
    Tween::After(*this, 2, StartGameOverTransition).Unscaled();
}

void FairyHelper::StartGameOverTransition() {
    Log("start game over transition");
    FairyPopUp::StartGameOverTransition();
}

void FairyRaysRotate::OnActivated() {
    // Without this, a second activation would add another endless turn to one still running. A
    // full 360 degrees ends at the starting angle, so the loop shows no jump.
    Tween::KillAll(GetObject());
    Tween::Rotate(*this, GetObject().localRotation - 360, RAYS_TURN_SECONDS)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER)
        .Unscaled();
}

void FairyAlongSpline::SetupLane() {
    // The middle lane has two flights, chosen by spellGunHat. Lanes other than the first two take
    // the right-hand spline.
    switch (GameController::currentLane) {
        case LANE::LANE1: spline = &splineLeft; break;
        case LANE::LANE2: spline = SpellController::spellGunHat ? &splineMidUp : &splineMid; break;
        default: spline = &splineRight;
    }
}

Vec2 FairyAlongSpline::GetScaledPosition(float progress) const {
    // Spline points count from the view's bottom left, so half the view is taken off to measure
    // from the middle, and the camera's vertical offset with it.
    return GetWorldPosition(progress) - REFERENCE_VIEW / 2.f - Vec2(0, GameCamera::delta);
}

void FairyPoofAnim::RegisterAnimations() {
    Register(ANIM_ID::EMPTY, emptyAnim, FAIRY_FPS, LOOPED);
    Register(ANIM_ID::APPEAR, appearAnim, FAIRY_FPS, ONCE);
    Register(ANIM_ID::DISAPPEAR, disappearAnim, FAIRY_FPS, ONCE);
    SetAnim(ANIM_ID::EMPTY);
}

void FlyingFairyAnim::RegisterAnimations() {
    Register(ANIM_ID::IDLE, idleAnim, FAIRY_FPS, LOOPED);
    Register(ANIM_ID::EMPTY, emptyAnim, FAIRY_FPS, LOOPED);
    Register(ANIM_ID::HIT, hitAnim, FAIRY_FPS, ONCE);
    SetAnim(ANIM_ID::EMPTY);
}

void FlyingFairyAnim::OnPostAnimate(ANIM_ID animationId) {
    // The revival hangs on HIT reaching this frame: a shorter clip would leave the wizard down and
    // the pause button, disabled in StartAnimation, still off.
    if (animationId != ANIM_ID::HIT || !JustReached(WAND_FRAME)) return;
    for (ParticleSystem* burst : {ps1.Get(), ps2.Get(), ps3.Get()}) burst->Play();
    FairyHelper::ReviveWizard();
    PopUpController::instance->EnablePauseButton(true);
}

void FlyingFairyAnim::OnAnimationEnd(ANIM_ID) {
    poofController->SetAnim(ANIM_ID::DISAPPEAR);
    SetAnim(ANIM_ID::EMPTY);
    Tween::After(*this, 1, [] {
        GameController::currentCharacter->ChangeSortingLayer();
    }).Unscaled();
}

void FlyingFairy::PlayFairy() {
    Wizard& wizard = *GameController::currentCharacter;
    wizardFairyHighlightObject->SetPosition(wizard.Position());
    wizardFairyHighlightObject->SetActive(true);
    wizardFairyHighlightObject->Get<Animator>()->SetTrigger("Idle");
    wizard.ChangeToHighlightedSortingLayer();

    // The lane comes first, because GetWorldPosition(0) reads the spline that SetupLane picks.
    splineController->SetupLane();
    flown = 0;
    SetPosition(GetWorldPosition(0));
    animController->SetAnim(ANIM_ID::IDLE);
    animController->poofController->SetAnim(ANIM_ID::EMPTY);
    particleObject->Play();
}

Vec2 FlyingFairy::GetWorldPosition(float progress) const {
    return splineController->GetWorldPosition(progress) - REFERENCE_VIEW / 2.f;
}

void FlyingFairy::OnFrame() {
    if (flown < 0) return;
    const float progress = static_cast<float>(++flown) / FLIGHT_FRAMES;
    // The gap between the spline's end and her place beside the wizard, measured anew each frame.
    // It is blended in over the last tenth: none of it at frame 180, half at 190 (progress 0.95),
    // all at 200, so she arrives beside him wherever he stands.
    const Vec2 miss =
        GameController::currentCharacter->Position() + BESIDE_WIZARD - GetWorldPosition(1);
    SetPosition(GetWorldPosition(progress) + miss * Clamp01((progress - 1 + HOMING) / HOMING));
    if (flown < FLIGHT_FRAMES) return;

    // Ends the flight. Otherwise the next frame would carry her past the spline's end and start
    // HIT again.
    flown = -1;
    particleObject->Stop();
    animController->poofController->SetAnim(ANIM_ID::APPEAR);
    animController->SetAnim(ANIM_ID::HIT);
}

}  // namespace rune
