#include "frontend/menus.h"

#include "frontend/canvas_helpers.h"
#include "frontend/popups/fairy_pop_up.h"
#include "frontend/popups/pop_up.h"
#include "frontend/popups/pop_up_controller.h"
#include "frontend/transition.h"
#include "game/core/game_controller.h"
#include "level/run_state.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/stack.h"
#include "platform/input/keyboard.h"
#include "platform/ui/button.h"

namespace rune {
namespace {

/// The frontmost button that a finger could press just now to go back: back, close, or the
/// pause's continue. Null when there is none.
Button* WayBack() {
    static std::vector<StackEntry> stack;
    CollectStack(stack);
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
        auto* button = dynamic_cast<Button*>(entry->component);
        if (!button || !button->interactable) continue;
        const std::string& name = button->GetObject().name;
        if ((name == "back" || name == "close" || name == "continue") &&
            Camera::View().Contains(button->Position()) &&
            HitArea::At(button->Position()) == button)
            return button;
    }
    return nullptr;
}

}  // namespace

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
    if (Keyboard::thisFrame.back && GoBack()) return;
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

namespace rune {

bool Menus::GoBack() {
    if (Transition::IsWiping()) return false;
    if (Button* button = WayBack()) {
        button->onClick();
        return true;
    }
    // The title's menu has no way back of its own: the title starts again, waiting for a tap.
    const PopUpController& popUps = *PopUpController::instance;
    if (!Transition::GetGameRoot() && !popUps.menuStack.empty() &&
        popUps.menuStack.back() == POPUP::MODE_SELECT) {
        Transition::instance->SpawnTitle();
        return true;
    }
    return false;
}

}  // namespace rune
