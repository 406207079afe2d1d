#include "game/wizard/wizard.h"

#include "game/backgrounds/background.h"
#include "game/core/front_end.h"
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/wizard/horse_and_cart.h"
#include "game/wizard/wizard_anim.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr Vec2 CART_SEAT{0, 7.2f};
constexpr float CART_JUMP_HEIGHT = 60;
constexpr float RISE_SECONDS = 0.25f;
constexpr float SIDEWAYS_SECONDS = 0.3f;

constexpr int RAISED_CARPET_ORDER = 495, RAISED_BODY_ORDER = 500, RAISED_HEAD_ORDER = 510;

/// Real seconds after his death.
constexpr float FAIRY_OFFER_DELAY = 1.25f, BANNER_DELAY = 2.5f, GAME_OVER_DELAY = 4;

}  // namespace

void Wizard::OnStarted() {
    animController = Get<WizardGenericAnim>();
    bodySR = Get<SpriteRenderer>();
    headSR = animController->head->Get<SpriteRenderer>();
    wizardHeadAnimController = animController->head->Get<WizardHeadAnim>();
    SetLayer("HorseAndCart");
    GameController::currentCharacter = this;
    OnFrame();
}

void Wizard::OnFrame() {
    if (followCart && InGameHorseAndCartController::instance) {
        SetPosition(InGameHorseAndCartController::instance->GetCartPosition() + CART_SEAT);
    }
}

void Wizard::JumpOutOfCart() {
    followCart = false;
    const float seconds =
        Jump(CART_JUMP_HEIGHT, FLOOR_Y, FallRatio(Position(), CART_JUMP_HEIGHT, {0, FLOOR_Y}));
    Tween::After(*this, seconds, [this] { Landed(); });
}

float Wizard::FallRatio(Vec2 from, float height, Vec2 landing) {
    const Vec2 apex{from.x / 2, from.y + height};
    return Distance(apex, landing) / Distance(from, apex);
}

float Wizard::Jump(float height, float landingY, float fallRatio) {
    Tween::Sequence(*this)
        .Append(Tween::MoveY(*this, Position().y + height, RISE_SECONDS).SetEase(Ease::OutCubic))
        .AppendCallback([this] { ChangeSortingLayer(); })
        .Append(Tween::MoveY(*this, landingY, RISE_SECONDS * fallRatio).SetEase(Ease::InCubic));
    Tween::MoveX(*this, 0, SIDEWAYS_SECONDS * (1 + fallRatio));
    if (!animController->IsReviving()) animController->SetAndStartAnim(ANIM_ID::SPAWN);
    return RISE_SECONDS * (1 + fallRatio);
}

void Wizard::Landed() {
    PlaySound("wizard_impact");
    GameController::instance->background->ShakeBackground();
    if (!animController->IsReviving()) animController->StartIdleAnim();
}

void Wizard::Snap() {
    if (animController->DoesItHaveSnapAnim() && !GameController::IsGameOver() && !dead)
        animController->StartSnapAnim();
}

void Wizard::Die() {
    dead = true;
    if (animController->DoesItHaveDieAnim()) {
        PlayWholeFigure(ANIM_ID::DIE);
    } else {
        Tween::MoveY(*this, GameCamera::worldCameraBottomLeft.y - 100, 0.75f).SetEase(Ease::InBack);
        RaiseSortingOrders();
    }
    // The end of time attack is the clock tower's to announce.
    if (!GameController::IsTimeAttackMode()) ScheduleEnding();
}

void Wizard::ScheduleEnding() {
    if (GameController::fairiesCollected > 0 && GameController::reviveNumber == 0) {
        Tween::After(*this, FAIRY_OFFER_DELAY, [] { FrontEnd::Get().OfferFairy(); }).Unscaled();
        return;
    }
    Tween::After(*this, BANNER_DELAY, [] { FrontEnd::Get().ShowGameOverBanner(); }).Unscaled();
    Tween::After(*this, GAME_OVER_DELAY, [this] { ContinueAfterAd(); }).Unscaled();
}

void Wizard::ContinueAfterAd() {
    FrontEnd::Get().ShowGameOverTransition();
}

void Wizard::Revive() {
    dead = false;
    if (animController->DoesItHaveReviveAnim()) animController->SetAndStartAnim(ANIM_ID::REVIVE);
}

void Wizard::Win() {
    if (animController->DoesItHaveWinAnim()) PlayWholeFigure(ANIM_ID::WIN);
}

void Wizard::PlayWholeFigure(ANIM_ID anim) {
    animController->SetAndStartAnim(anim);
    animController->SetFirstAnimationSprite();
    headSR->GetObject().SetActive(false);
}

void Wizard::EnableHead() {
    headSR->GetObject().SetActive(true);
}

void Wizard::SetLayer(std::string_view layer) {
    bodySR->SetLayer(layer);
    headSR->SetLayer(layer);
}

void Wizard::RaiseSortingOrders() {
    bodySR->order = RAISED_BODY_ORDER;
    headSR->order = RAISED_HEAD_ORDER;
    if (magicCarpet) magicCarpet->Get<SpriteRenderer>()->order = RAISED_CARPET_ORDER;
}

}  // namespace rune
