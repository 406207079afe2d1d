#include "frontend/menus.h"

#include "frontend/canvas_helpers.h"
#include "frontend/popups/fairy_pop_up.h"
#include "frontend/popups/pop_up.h"
#include "frontend/popups/pop_up_controller.h"
#include "frontend/transition.h"
#include "game/core/game_controller.h"
#include "level/run_state.h"
#include "platform/graphics/stack.h"
#include "platform/input/hit_area.h"
#include "platform/input/keyboard.h"

namespace rune {
namespace {

/// Whether it is the way back from something that the player sees in front. A stacked pop-up's
/// counts only on the top of the stack: the others lie on levels out of view, or slide out of it.
bool IsInFront(const WayBack& way) {
    const PopUpController& popUps = *PopUpController::instance;
    for (const PopUpController::POPUP_ENTRY& entry : popUps.popUps) {
        if (entry.popUpObject == &way.GetObject())
            return !popUps.menuStack.empty() && popUps.menuStack.back() == entry.type;
    }
    return true;
}

/// Of the frontmost pop-up or screen that says where its way back is. Null when none says.
const WayBack* FrontmostWayBack() {
    static std::vector<StackEntry> stack;
    CollectStack(stack);
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
        const auto* way = dynamic_cast<const WayBack*>(entry->component);
        if (way && IsInFront(*way)) return way;
    }
    return nullptr;
}

/// Whether a finger could press it just now, were it in view: nothing blocks it, as a slide or a
/// leaving owl does. A map's Home lies on a board folded away above the screen.
bool CanPress(const Button& button) {
    return button.IsActive() && button.interactable && HitArea::At(button.Position()) == &button;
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
    const WayBack* way = FrontmostWayBack();
    if (!way) return false;
    if (way->button) {
        if (CanPress(*way->button)) way->button->onClick();
        return true;
    }
    // A menu of the title with no way back of its own: the title starts again, waiting for a tap.
    const PopUpController& popUps = *PopUpController::instance;
    if (!Transition::GetGameRoot() && !popUps.menuStack.empty() &&
        popUps.GetPopUpObject(popUps.menuStack.back()) == &way->GetObject())
        Transition::instance->SpawnTitle();
    return true;
}

}  // namespace rune
