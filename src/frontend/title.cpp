/*
 * Takes the player from the opening animation to the first menu, driven mostly by animation
 * events. Intro::LoadTitle has the Transition spawn the title and then removes the intro. Title
 * waits for SetReady and accepts one press, and StartMenus, itself an event, opens a single
 * pop-up. TitleWizard works apart from this, comparing the saved costume with the one on show.
 */
#include "frontend/title.h"

#include "frontend/popups/pop_up_controller.h"
#include "frontend/popups/settings_menu.h"
#include "frontend/transition.h"
#include "platform/core/log.h"
#include "platform/graphics/atlas_hold.h"
#include "platform/storage/store.h"
#include "platform/tween/tween.h"
#include "player/save_data.h"
#include "player/services/adwick_helper.h"
#include "player/services/remote_settings_manager.h"
#include "player/services/social_helper.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr int TWEEN_CAPACITY = 2000, SEQUENCE_CAPACITY = 100;
// Compared with the count before the current call is added, so 19 means the twentieth call.
constexpr int CALLS_BEFORE_RATING = 19;

}  // namespace

void Intro::OnStarted() {
    Tween::Reserve(TWEEN_CAPACITY + SEQUENCE_CAPACITY);
    AdwickHelper::EnableAdwick();
    SaveData::IncreaseGameSession();
    SettingsPopUp::LoadSpeedMultiplier();
}

void Intro::ScribbleSound() {
    PlaySound("scribbling");
}

void Intro::PopSound() {
    PlaySound("intro_pop");
}

void Intro::PellmarSound() {
    PlaySound("pellmar");
}

void Intro::ImpactSound() {
    PlaySound("intro_impact");
}

void Intro::LoadTitle() {
    Transition::instance->SpawnTitle();
    mainIntroObject->Destroy();
}

void Title::OnActivated() {
    Get<Animator>()->SetTrigger("Title");
    SocialHelper::Authenticate();
    // Cleared on each activation, so a title that is switched on again waits for SetReady anew.
    ready = started = false;
    menuCanvas->SetActive(false);
}

void Title::OnStarted() {
    AtlasHold::ReleaseUnused();
}

void Title::OnFrame() {
    const PopUpController& popUps = *PopUpController::instance;
    const POPUP first = popUps.menuStack.empty() ? POPUP::NONE : popUps.menuStack.front();
    // Halves of letters and of knights would stick out from behind these two.
    foreground->opacity = first == POPUP::GAME_OVER || first == POPUP::CREDITS ? 0 : 1;
}

void Title::SetReady() {
    ready = true;
    PlaySound("title_laugh");
}

void Title::PlayChimes() {
    PlaySound("title_chimes");
}

void Title::PlayMusic() {
    SoundManager::GetInstance().PlayMusic(SoundManager::MUSIC::MAIN);
}

void Title::PlayWoosh() {
    PlaySound("woosh");
}

void Title::StartPressed() {
    if (!ready || started) return;
    started = true;
    Get<Animator>()->SetTrigger("StartGame");
}

void Title::StartMenus() {
    const bool consentWanted = Adverts::ShouldShowConsentDialog();
    Log("Should show consent? {}", consentWanted);
    Log("is loaded? {}", Adverts::IsConsentDialogReady());

    PopUpController& popUps = *PopUpController::instance;
    // Consent comes first, but only if its dialog has loaded; otherwise the player goes on to the
    // remote message or the mode menu.
    if (!SaveData::IsGDPRAccepted() && consentWanted && Adverts::IsConsentDialogReady()) {
        popUps.ShowInfoOwl(POPUP::INFO_OWL_A);
    } else if (RemoteSettingsManager::ShouldShowPopUp()) {
        popUps.titleText->text = RemoteSettingsManager::RS_PopUpTitle;
        popUps.bodyText->text = RemoteSettingsManager::RS_PopUpBody;
        popUps.buttonText->text = RemoteSettingsManager::RS_PopUpButtonLabel;
        popUps.ShowInfoOwl(POPUP::INFO_OWL_B);
    } else {
        popUps.PushPopUpToStack(POPUP::MODE_SELECT);
    }
}

void Title::CheckIfShouldRate() {
    const int ran = Store::GetInt("ran", 0);
    // Stops at the largest int, where adding one would overflow. The test below is for equality,
    // so the page opens once: the call that reads 19 stores 20, and later calls read more.
    if (ran < std::numeric_limits<int>::max()) Store::SetInt("ran", ran + 1);
    if (ran == CALLS_BEFORE_RATING) SocialHelper::RateGame();
}

}  // namespace rune

namespace rune {

void TitleWizard::OnFrame() {
    const WIZARD chosen = SaveData::GetSelectedWizard();
    // Empty at first, so it equals no costume and the call from OnStarted builds the first figure.
    if (shown == chosen) return;
    shown = chosen;
    // Every child goes, so nothing else can be kept under this object. The new figure is added
    // afterwards, or the loop would take it too.
    for (Object* part : GetObject().Children()) part->Destroy();
    GetObject().AddChild(dress);
}

}  // namespace rune
