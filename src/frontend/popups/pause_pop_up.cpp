/*
 * Handles the three ways out of a pause. Continuing unpauses and pops the panel at once, while
 * restart and quit share Leave, which reports the run and starts an animation whose callback then
 * begins the wipe.
 */
#include "frontend/popups/pause_pop_up.h"

#include "frontend/popups/pop_up_controller.h"
#include "frontend/transition.h"
#include "game/core/game_controller.h"
#include "player/services/tessel_analytics_wrapper.h"
#include "player/sound_manager.h"

namespace rune {

void PausePopUp::ContinuePressed() {
    PlaySound("clickstart");
    GameController::instance->UnpauseGame();
    PopUpController::instance->PopFromStack();
}

void PausePopUp::Leave(const char* reason, const char* trigger) {
    PlaySound("clickstart");
    TesselAnalyticsWrapper::CheckAndReportModePlayed(GameController::killCount, reason);
    // The animation runs before the wipe, so presses are blocked here to keep a second choice from
    // starting meanwhile.
    Transition::instance->BlockPresses();
    Get<Animator>()->SetTrigger(trigger);
}

void PausePopUp::AfterRestartAnimCallback() {
    TesselAnalyticsWrapper::ResetGameStarted();
    Transition::instance->ShowTransition(Transition::MODE::GAMERESTART);
}

void PausePopUp::AfterQuitAnimCallback() {
    TesselAnalyticsWrapper::ResetGameStarted();
    // A campaign level goes back to the map; other games go to the title.
    if (GameController::IsCampaignLevel()) return Transition::instance->ReturnToMap();
    Transition::instance->ShowTransition(Transition::MODE::GAME2TITLE);
}

}  // namespace rune
