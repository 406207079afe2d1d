#pragma once

#include "platform/animation/animator.h"

namespace rune {

class Text;

enum class POPUP {
    NONE,
    CREDITS,
    FREE_COINS,
    PAUSE = 4,
    INVENTORY,
    GAME_OVER,
    GAME_OVER_TIMEATTACK,
    SHOP_WIZARDS,
    SHOP_SPELLS,
    SHOP_BACKGROUNDS,
    OWL_INFO,
    MODE_SELECT,
    INFO_OWL_A,
    INFO_OWL_B,
};

std::string_view NameOf(POPUP popUp);

/// Keeps the menus in a stack. Each one pushed lies a level below the last, and the container
/// slides to bring it into view.
class PopUpController : public Component {
public:
    struct POPUP_ENTRY {
        POPUP type;
        Handle<Object> popUpObject;
        /// Where it was last shown; -1 for the owls, who perch above the first level.
        int popUpLevel = 0;
    };

    /// The deepest level that the container slides to.
    static constexpr int LAST_LEVEL = 4;

    static inline Handle<PopUpController> instance;

    std::vector<POPUP_ENTRY> popUps;
    Handle<Object> backgroundOverlay, bricksOverlay;
    Handle<Object> inGamePauseObject, inTitlePauseObject;
    /// On the container.
    Handle<Animator> animator;
    /// Of the remote message's owl.
    Handle<Text> titleText, bodyText, buttonText;
    /// From one level to the next.
    Vec2 offset{0, -830};

    /// The top one last.
    std::vector<POPUP> menuStack;
    int currentLevel = 0, lastLevel = 0;

    void PushPopUpToStack(POPUP type, bool show = true);
    /// Shows it before the level rises, and so leaves the one below where it is.
    void PushPopUpToStackDontHide(POPUP type, bool show = true);
    void PopFromStack(bool showPreviousPopUp = true);
    void ShowPopUp(POPUP popUpType);
    void HideAllPopUps();
    void DisableAllPopUps();
    void IncreaseLevel();
    void DecreaseLevel();
    void StoreLastLevel() { lastLevel = currentLevel; }

    Object* GetPopUpObject(POPUP type) const;
    bool IsPopUpBeingShown(POPUP type) const;

    void ShowOptionsPopUp();
    static void OptionsPressed();
    void ShowPausePopUp();
    void ShowInventoryPopUp() { PushPopUpToStack(POPUP::INVENTORY); }
    /// The back button of the settings and of every panel of the shop: closes the panel and shows
    /// the one before.
    static void CloseButtonPressed();
    /// Starts the stack with an owl, on the level above the first.
    void ShowInfoOwl(POPUP owl);
    void GetFreePressed();
    static void MorePellmarPressed();
    /// Also pays out the run's coins.
    void ShowGameOverPopUp();
    void ShowOwlPopUp() { ShowRateOwl("MoveDown"); }
    void ShowRemoteVariableOwlPopUp() { ShowRateOwl("IdleUp"); }

    void SetCorrectPauseButton(bool ingame);
    void EnablePauseButton(bool ingame) { SetCorrectPauseButton(ingame); }
    void TurnOffPauseButtons();
    void DisablePauseButton() { TurnOffPauseButtons(); }
    void PlaceInGamePauseButton();

    void OnStarted() override { instance = this; }

private:
    void ShowRateOwl(std::string_view trigger);
    void TriggerMoveAnimation();
    void HideDeeperPopUps();
};

/// Blocks presses while the pop-ups slide, so that a double tap does not push or pop twice.
class SlideGuard : public Component {
public:
    Handle<Animator> slides;

    void OnFrameEnd() override;
};

}  // namespace rune
