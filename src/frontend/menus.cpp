#include "frontend/menus.h"

#include "frontend/canvas_helpers.h"
#include "frontend/popups/fairy_pop_up.h"
#include "frontend/popups/pop_up.h"
#include "frontend/popups/pop_up_controller.h"
#include "frontend/transition.h"
#include "game/core/game_controller.h"
#include "level/run_state.h"
#include "platform/input/keyboard.h"

namespace rune {

void Menus::PlaceInGamePauseButton() {
    PopUpController::instance->PlaceInGamePauseButton();
}

void Menus::TurnOffPauseButtons() {
    PopUpController::instance->TurnOffPauseButtons();
}

void Menus::HideTransition() {
    Transition::instance->HideTransition();
}

void Menus::Flash() {
    ScreenFlash::Flash();
}

void Menus::ShowGameOverBanner() {
    if (GameController::IsCampaignLevel()) return ShowGameOverTransition();
    Transition::instance->ShowGameOverBanner();
}

void Menus::ShowGameOverTransition() {
    if (GameController::IsCampaignLevel())
        return GameController::instance->DisplayGameOverWithStarsPanel();
    Transition::instance->ShowTransition(Transition::MODE::GAME2GAMEOVERSHORTAD);
}

void Menus::ShowNoMoreLivesPopUp() {
    PopUp::ShowNoMoreLivesPopUp();
}

void Menus::OfferFairy() {
    FairyPopUp::instance->StartAnimation();
}

void Menus::ReviveCharacter() {
    FairyPopUp::ReviveCharacter();
}

void Menus::EndFairyHighlight() {
    if (FairyWizardHighlight::instance) FairyWizardHighlight::instance->FinishedFlash();
}

void Menus::OnFrame() {
    pauseWanted |= Keyboard::thisFrame.back || Keyboard::thisFrame.focusLost;
    // Asked for during a wipe, it waits: the player may have left just as a game was starting.
    if (!pauseWanted || Transition::IsWiping()) return;
    pauseWanted = false;
    // A form that holds the game resumes it on closing, which it must not do behind the pause.
    if (RunState::gamePaused) return;
    PopUpController& popUps = *PopUpController::instance;
    if (popUps.inGamePauseObject->IsActive() && popUps.menuStack.empty()) popUps.ShowPausePopUp();
}

}  // namespace rune
