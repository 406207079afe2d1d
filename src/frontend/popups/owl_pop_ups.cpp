/*
 * Drives two owl panels whose buttons fire animator triggers or lead on to the next screen. The
 * rating owl swaps three sets of objects, and its answers only start a way-out animation; that
 * animation's events, Rate and NoRate, start the wipe into the game. The floating owl drifts about
 * the place where it started, and both of its OK buttons end in GoToModeSelect.
 */
#include "frontend/popups/owl_pop_ups.h"

#include <cmath>

#include "frontend/popups/pop_up_controller.h"
#include "frontend/transition.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/adverts.h"
#include "platform/tween/tween.h"
#include "player/save_data.h"
#include "player/services/remote_settings_manager.h"
#include "player/services/social_helper.h"

namespace rune {
namespace {

constexpr float THANKING_SECONDS = 6;
constexpr Vec2 DRIFT_REACH{10, 15}, DRIFT_RATE{0.5f, 0.7f};

}  // namespace

void OwlPopUp::OnActivated() {
    Get<Animator>()->SetTrigger("Appear");
    ActivateSetA();
}

void OwlPopUp::ActivateSetA() {
    setA->SetActive(true);
    setB->SetActive(false);
    setC->SetActive(false);
}

void OwlPopUp::ActivateSetB() {
    setA->SetActive(false);
    setB->SetActive(true);
    setC->SetActive(false);
}

void OwlPopUp::ActivateSetC() {
    setA->SetActive(false);
    // The thanks stay up while the button joins them, so this set is added to B instead of
    // replacing it.
    setB->SetActive(true);
    setC->SetActive(true);
}

void OwlPopUp::ConfirmPressed() {
    SaveData::UserRatedGame();
    // Either answer sets this flag, so a refusal also counts as having been asked.
    SaveData::playerOfferedRating = true;
    ActivateSetB();
    // Counted in unscaled time, so a slowed or stopped game clock does not hold back the button.
    Tween::After(*this, THANKING_SECONDS, [this] { ActivateSetC(); }).Unscaled();
}

void OwlPopUp::ConfirmPressedFinal() {
    Get<Animator>()->SetTrigger("Disappear");
}

void OwlPopUp::CancelPressed() {
    Get<Animator>()->SetTrigger("DisappearNoRate");
    SaveData::playerOfferedRating = true;
}

void OwlPopUp::Rate() {
    SocialHelper::RateGame();
    NoRate();
}

void OwlPopUp::NoRate() {
    Transition::instance->ShowTransition(Transition::MODE::TITLE2GAME);
}

void InfoOwlPopUp::OnStarted() {
    initialPosition = GetObject().localPosition;
    if (Adverts::ShouldShowConsentDialog()) Adverts::ShowConsentDialog();
}

void InfoOwlPopUp::OnFrame() {
    const Vec2 phase = DRIFT_RATE * Time::SinceSceneLoad();
    // The offset is taken from the stored start, not the last frame, so it cannot accumulate. The
    // owl strays at most 10 sideways and 15 up or down, in cycles of about 12.6 and 9 seconds.
    GetObject().localPosition =
        initialPosition + DRIFT_REACH * Vec2(std::sin(phase.x), std::sin(phase.y));
}

void InfoOwlPopUp::PressedOK() {
    Log("PressedOK");
    SaveData::SetGDPRAccepted(true, true);
    GoToModeSelect();
}

void InfoOwlPopUp::PressedOK2() {
    if (RemoteSettingsManager::ShouldShowPopUp()) RemoteSettingsManager::MarkPopUpAsShown();
    GoToModeSelect();
}

void InfoOwlPopUp::PressedPrivacy() {
    SocialHelper::OpenPrivacyPage();
}

void InfoOwlPopUp::PressedTerms() {
    SocialHelper::OpenTermsPage();
}

void InfoOwlPopUp::GoToModeSelect() {
    levelSelectAnimator->SetTrigger("GoBackDown");
    PopUpController::instance->PushPopUpToStack(POPUP::MODE_SELECT);
}

}  // namespace rune
