/*
 * Starts the arcade modes and the campaign. The arcade button keeps its chosen mode in the store,
 * and each way to start loads its data first and changes scene only if that worked.
 */
#include "frontend/popups/mode_select_pop_up.h"

#include "frontend/arcade.h"
#include "frontend/map/map_loader.h"
#include "frontend/popups/pop_up_controller.h"
#include "frontend/transition.h"
#include "platform/scene/scene.h"
#include "platform/storage/store.h"
#include "player/services/tessel_analytics_wrapper.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

const ArcadeMode& Arcade(MODE mode) {
    return ArcadeMode::FromStored(static_cast<int>(mode));
}

void Play(MODE mode) {
    PlaySound("clickstart");
    // A mode that fails to load is neither tracked nor started.
    if (!Arcade(mode).Load()) return;
    TesselAnalyticsWrapper::TrackModePlayed(mode);
    Transition::instance->ShowTransition(Transition::MODE::TITLE2GAME);
}

}  // namespace

void ArcadeModeButton::SetCurrentMode() {
    int shown = Store::GetInt("currentMode", static_cast<int>(MODE::CLASSIC));
    // The number indexes the sprite arrays below, so a stored one outside 0 to DIFFICULTIES - 1
    // falls back to classic.
    if (shown < 0 || shown >= DIFFICULTIES) shown = static_cast<int>(MODE::CLASSIC);
    currentMode = static_cast<MODE>(shown);

    arcadePlayButton->faces.normal = modeUpSprites[shown];
    arcadePlayButton->faces.pressed = modeDownSprites[shown];
    arcadeModeSelectButton->faces.normal = modeNameUpSprites[shown];
    arcadeModeSelectButton->faces.pressed = modeNameDownSprites[shown];
    for (int i = 0; i < DIFFICULTIES; ++i) modeNames[i]->SetActive(i == shown);
}

void ArcadeModeButton::ChangeMode() {
    PlaySound("clickstart");
    // Stored first, because SetCurrentMode reads the mode back from the store. The last mode wraps
    // round to 0.
    Store::SetInt("currentMode", (static_cast<int>(currentMode) + 1) % DIFFICULTIES);
    SetCurrentMode();
}

void ArcadeModeButton::PlayPressed() const {
    Play(currentMode);
}

void ArcadeModeButton::TimeAttackPlayPressed() {
    Play(MODE::TIMEATTACK);
}

void ModeSelectPopUp::ShopPressed() {
    PlaySound("clickstart");
    PopUpController::instance->ShowInventoryPopUp();
}

void ModeSelectPopUp::CampaignPressed() {
    PlaySound("clickstart");
    if (!TryToLoad("map", [] { MapLoader::ReadMap(); })) return;
    Transition::instance->WipeToScene("map2");
}

void ModeSelectPopUp::PlayPressed() {
    // Goes straight to the scene, with none of the sound, tracking or transition of Play.
    if (Arcade(MODE::CLASSIC).Load()) Scene::Load("game");
}

}  // namespace rune
