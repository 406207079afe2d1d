/*
 * Moves the player's character through a run: the cart ride and the jump down, or the flight in by
 * carpet, then the gun hat's carpet, death, revival and victory. OnFrame pins him to the cart for
 * as long as followCart is set, so FlyIn, JumpOutOfCart and JumpOntoMagicCarpet clear it before
 * their tweens move him; otherwise both would set his position. The clips are chosen here, but
 * their ends are handled by the animation components, and a lost game is handed to the front end
 * by timers in real seconds.
 */
#include "game/wizard/wizard.h"

#include <algorithm>
#include <utility>

#include "game/backgrounds/background.h"
#include "game/core/front_end.h"
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/objects/magic_carpet_catcher.h"
#include "game/spells/spell_controller.h"
#include "game/wizard/horse_and_cart.h"
#include "game/wizard/wizard_anim.h"
#include "platform/core/time.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr Vec2 CART_SEAT{0, 7.2f};
constexpr float CART_JUMP_HEIGHT = 60;
constexpr float RISE_SECONDS = 0.25f;
constexpr float SIDEWAYS_SECONDS = 0.3f;

/// Above the floor, by the level's MC_HEIGHT.
constexpr float MC_LOW = 40, MC_MID = 170, MC_HIGH = 300;
constexpr float CARPET_HEIGHTS[]{MC_LOW, MC_MID, MC_HIGH};
constexpr Vec2 CARPET_SEAT{0, 2};
constexpr Vec2 FLY_IN_FROM{-300, -50};
constexpr float FLY_IN_SECONDS = 1.5f;

constexpr float GUNHAT_MC_OFFSET = 60;
constexpr float GUN_HAT_JUMP_HEIGHT = 90;
constexpr float GUN_HAT_PERIOD = 3;
/// Its carpet comes and goes just above the floor.
constexpr float CARPET_LOW_Y = -215;

constexpr int RAISED_CARPET_ORDER = 495, RAISED_BODY_ORDER = 500, RAISED_HEAD_ORDER = 510;

/// Real seconds after his death.
constexpr float FAIRY_OFFER_DELAY = 1.25f, BANNER_DELAY = 2.5f, GAME_OVER_DELAY = 4;

}  // namespace

void Wizard::OnStarted() {
    animController = Get<WizardGenericAnim>();
    bodySR = Get<SpriteRenderer>();
    headSR = animController->head->Get<SpriteRenderer>();
    wizardHeadAnimController = animController->head->Get<WizardHeadAnim>();
    // Has to come before FlyIn, which puts him on the Wizard layer instead.
    SetLayer("HorseAndCart");
    GameController::currentCharacter = this;
    if (GameController::magicCarpet) FlyIn();
    if (GameController::currentLevelDefinition->torchlight)
        GetObject().AddChild(Prefabs().laneTorchlightPrefab);
    // Run once by hand, so that he sits on the cart at once if its controller is already there.
    OnFrame();
}

void Wizard::OnFrame() {
    if (followCart && InGameHorseAndCartController::instance) {
        SetPosition(InGameHorseAndCartController::instance->GetCartPosition() + CART_SEAT);
    }
    if (GameController::magicCarpet) MagicCarpetCatcher::Hover(*this);
    if (SpellController::spellGunHat) FireGunHat();
}

void Wizard::FlyIn() {
    followCart = false;
    ChangeSortingLayer();
    // Only the carpet that the gun hat brings shows the steering hints.
    magicCarpet =
        GetObject().AddChild(Prefabs().magicCarpetPrefab, CARPET_SEAT).Get<MagicCarpetCatcher>();
    // The carpet must be assigned by now, or CarpetRenderer would find none to raise.
    RaiseSortingOrders();

    // The level's value is used directly as an index, so its order must match the table's and it
    // must stay within 0 to 2.
    const float mcOffset =
        CARPET_HEIGHTS[static_cast<int>(GameController::currentLevelDefinition->mcHeight)];
    const float y = FLOOR_Y + mcOffset;
    // He starts 50 below his final height: for MC_MID, at FLOOR_Y + 120, to rise to FLOOR_Y + 170.
    SetPosition(FLY_IN_FROM + Vec2(0, y));
    Tween::MoveX(*this, 0, FLY_IN_SECONDS).SetDelay(1).SetEase(Ease::OutBack);
    Tween::MoveY(*this, y, FLY_IN_SECONDS).SetDelay(1).SetEase(Ease::InOutBack).OnComplete([this] {
        RestoreSortingOrders();
    });
}

void Wizard::AssignMagicCarpetToWizard(MagicCarpetCatcher& carpet) {
    carpet.GetObject().SetParent(&GetObject());
    // The seat is in his local space, so the parent is set first.
    carpet.GetObject().localPosition = CARPET_SEAT;
    carpet.ShowArrows();
}

void Wizard::JumpOntoMagicCarpet() {
    // Starts the hat's clock, so the first shot comes a full GUN_HAT_PERIOD after the cast.
    lastGunHatShotTime = Time::SinceSceneLoad();
    SpellController::spellGunHat = true;
    GameController::currentLane = LANE::LANE2;
    followCart = false;

    const Vec2 landing{0, FLOOR_Y + GUNHAT_MC_OFFSET};
    // The cap keeps the jump to 0.25 * (1 + 3) = 1 second at most. The carpet's flight below uses
    // the same formula, so that both reach the landing together.
    const float ratio = std::min(1 / FallRatio(Position(), GUN_HAT_JUMP_HEIGHT, landing), 3.f);
    JumpAndThump(landing.y, ratio);
    const Vec2 offLeft{GameCamera::worldCameraBottomLeft.x - 50, CARPET_LOW_Y};
    auto& carpet = *Instantiate(Prefabs().magicCarpetPrefab, GameController::Root(), offLeft)
                        .Get<MagicCarpetCatcher>();
    // The one of a carpet level carries him into the jump, and goes as the new one takes him.
    const Handle<MagicCarpetCatcher> replaced = std::exchange(magicCarpet, carpet);
    // The old carpet is captured by value, because magicCarpet already names the new one.
    Tween::Move(carpet, landing, RISE_SECONDS * (1 + ratio)).OnComplete([this, &carpet, replaced] {
        if (replaced) replaced->DestroyObject();
        AssignMagicCarpetToWizard(carpet);
    });
}

void Wizard::JumpOffMagicCarpet() {
    SpellController::spellGunHat = false;
    // Emptying the handle first means that a second call finds no carpet to send away. The new
    // parent then keeps the carpet from following him down.
    if (MagicCarpetCatcher* carpet = std::exchange(magicCarpet, nullptr)) {
        carpet->HideArrows();
        carpet->GetObject().SetParent(GameController::Root());
        Tween::Move(*carpet, {GameCamera::worldCameraTopRight.x + 100, CARPET_LOW_Y}, 1)
            .OnComplete([carpet] { DestroyMagicCarpet(*carpet); });
    }
    JumpAndThump(FLOOR_Y, FallRatio(Position(), GUN_HAT_JUMP_HEIGHT, {0, FLOOR_Y}));
    GameController::currentLane = LANE::LANE2;
}

void Wizard::DestroyMagicCarpet(MagicCarpetCatcher& carpet) {
    carpet.DestroyObject();
    // The flag stays up through the whole flight away, and OnFrame calls Hover until it drops.
    GameController::magicCarpet = false;
}

void Wizard::JumpAndThump(float landingY, float fallRatio) {
    Jump(GUN_HAT_JUMP_HEIGHT, landingY, fallRatio);
    // Timed by the sideways move, not by the fall: at a ratio of 1 he is down after 0.5 seconds
    // and the thump sounds at 0.6.
    Tween::After(*this, SIDEWAYS_SECONDS * (1 + fallRatio), [] {
        PlaySound("wizard_impact");
    }).Unscaled();
}

void Wizard::FireGunHat() {
    if (Time::SinceSceneLoad() - lastGunHatShotTime < GUN_HAT_PERIOD) return;
    lastGunHatShotTime = Time::SinceSceneLoad();
    // This only starts the clip; the head makes the projectile when the clip reaches its shooting
    // frame.
    if (wizardHeadAnimController) wizardHeadAnimController->SetAndStartAnim(ANIM_ID::SHOOT);
}

void Wizard::JumpOutOfCart() {
    // Does nothing unless he is still on the cart, so a call after he has taken to a carpet cannot
    // start a second jump.
    if (!std::exchange(followCart, false)) return;
    const float seconds =
        Jump(CART_JUMP_HEIGHT, FLOOR_Y, FallRatio(Position(), CART_JUMP_HEIGHT, {0, FLOOR_Y}));
    Tween::After(*this, seconds, [this] { Landed(); });
}

float Wizard::FallRatio(Vec2 from, float height, Vec2 landing) {
    // Jumps end at x 0, so the top is put halfway there. From (-90, 0) with height 60 and landing
    // (0, -48), the top is (-45, 60), the legs are 75 and 117 long, and the ratio is 1.56. The
    // height must not be 0 when he is already at x 0, or the first leg has no length to divide by.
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
    // Covers the rise and the fall only. At a ratio of 1.56 that is 0.64 seconds, while the
    // sideways move goes on to about 0.77.
    return RISE_SECONDS * (1 + fallRatio);
}

void Wizard::Landed() {
    PlaySound("wizard_impact");
    GameController::instance->background->ShakeBackground();
    // The spawn clip does not go on to idle by itself, so the landing does it, unless he is dying,
    // winning or reviving.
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
        // A costume with no death clip drops out of the bottom of the view instead.
        Tween::MoveY(*this, GameCamera::worldCameraBottomLeft.y - 100, 0.75f).SetEase(Ease::InBack);
        RaiseSortingOrders();
    }
    // The end of time attack is the clock tower's to announce.
    if (!GameController::IsTimeAttackMode()) ScheduleEnding();
}

void Wizard::ScheduleEnding() {
    // The offer needs a collected fairy and a run not yet revived. It replaces the two timers
    // below, so no game over is scheduled behind it.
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
    // The rest happens when this clip ends: WizardGenericAnim then tells the front end and shows
    // the head again.
    if (animController->DoesItHaveReviveAnim()) animController->SetAndStartAnim(ANIM_ID::REVIVE);
}

void Wizard::Win() {
    if (animController->DoesItHaveWinAnim()) PlayWholeFigure(ANIM_ID::WIN);
}

void Wizard::PlayWholeFigure(ANIM_ID anim) {
    animController->SetAndStartAnim(anim);
    // The new picture goes up before the head is hidden, or the old body would be seen without
    // one.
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
    // Call this with the orders at their normal values, since whatever it finds here is what
    // RestoreSortingOrders puts back.
    originalSpriteOrderBody = std::exchange(bodySR->order, RAISED_BODY_ORDER);
    originalSpriteOrderHead = std::exchange(headSR->order, RAISED_HEAD_ORDER);
    if (SpriteRenderer* carpet = CarpetRenderer())
        originalSpriteOrderCarpet = std::exchange(carpet->order, RAISED_CARPET_ORDER);
}

void Wizard::RestoreSortingOrders() {
    bodySR->order = originalSpriteOrderBody;
    headSR->order = originalSpriteOrderHead;
    if (SpriteRenderer* carpet = CarpetRenderer()) carpet->order = originalSpriteOrderCarpet;
}

SpriteRenderer* Wizard::CarpetRenderer() const {
    return magicCarpet ? magicCarpet->Get<SpriteRenderer>() : nullptr;
}

}  // namespace rune
