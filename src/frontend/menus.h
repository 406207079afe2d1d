#pragma once

#include "game/core/front_end.h"
#include "platform/graphics/graphic.h"
#include "platform/ui/button.h"

namespace rune {

/// Says which button leads back from the pop-up or screen on whose object it sits: Escape presses
/// that one while this pop-up or screen is the frontmost open. Without a button, Escape over a menu
/// of the title at the top of the stack brings the bare title back, waiting for a tap; anywhere
/// else it does nothing.
class WayBack : public Layered {
public:
    Handle<Button> button;
};

/// Answers a game's calls on the front end, and pauses it on Escape or when the window loses focus.
/// Elsewhere Escape presses the way back of the frontmost pop-up or screen.
class Menus : public Component, public FrontEnd {
public:
    void PlaceInGamePauseButton() override;
    void TurnOffPauseButtons() override;
    void HideTransition() override;
    void Flash() override;
    void ShowGameOverBanner() override;
    void ShowGameOverTransition() override;
    void ShowNoMoreLivesPopUp() override;
    void OfferFairy() override;
    void ReviveCharacter() override;
    void EndFairyHighlight() override;

    void OnCreated() override { Install(this); }
    void OnRemoved() override { Install(nullptr); }
    void OnFrame() override;

private:
    /// False when nothing in front says where its way back is.
    static bool GoBack();

    bool pauseWanted = false;
};

}  // namespace rune
