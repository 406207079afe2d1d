#include "frontend/title.h"

#include "frontend/popups/pop_up_controller.h"
#include "frontend/transition.h"
#include "platform/graphics/atlas_hold.h"
#include "platform/storage/store.h"
#include "platform/tween/tween.h"
#include "player/save_data.h"
#include "player/services/social_helper.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr int TWEEN_CAPACITY = 2000, SEQUENCE_CAPACITY = 100;
constexpr int CALLS_BEFORE_RATING = 19;

}  // namespace

void Intro::OnStarted() {
    Tween::Reserve(TWEEN_CAPACITY + SEQUENCE_CAPACITY);
    SaveData::IncreaseGameSession();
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
    ready = started = false;
    menuCanvas->SetActive(false);
}

void Title::OnStarted() {
    AtlasHold::ReleaseUnused();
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
    PopUpController::instance->PushPopUpToStack(POPUP::MODE_SELECT);
}

void Title::CheckIfShouldRate() {
    const int ran = Store::GetInt("ran", 0);
    if (ran < std::numeric_limits<int>::max()) Store::SetInt("ran", ran + 1);
    if (ran == CALLS_BEFORE_RATING) SocialHelper::RateGame();
}

}  // namespace rune
