#pragma once

#include "game/core/front_end.h"
#include "platform/scene/object.h"

namespace rune {

/// Answers a game's calls on the front end, and pauses it on Escape or when the window loses focus.
/// Elsewhere Escape does what the open menu's back or close button does.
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
    /// False when there is no way back from here.
    static bool GoBack();

    bool pauseWanted = false;
};

}  // namespace rune
