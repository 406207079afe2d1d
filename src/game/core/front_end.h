#pragma once

namespace rune {

/// What a game asks of the menus around it. As it stands, it is a game with no menus at all.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    /// The one that was installed, or else one that does nothing.
    static FrontEnd& Get();
    /// Null uninstalls.
    static void Install(FrontEnd* frontEnd);

    /// Puts the pause button, the coin counter and the spell book clear of any banner.
    virtual void PlaceInGamePauseButton() {}
    virtual void TurnOffPauseButtons() {}
    /// A game has started: the wipe may open.
    virtual void HideTransition() {}
    virtual void Flash() {}

    virtual void ShowGameOverBanner() {}
    /// Wipes to the game-over pop-up.
    virtual void ShowGameOverTransition() {}
    virtual void ShowNoMoreLivesPopUp() {}

    virtual void OfferFairy() {}
    /// The wizard is back on his feet, and the run can go on.
    virtual void ReviveCharacter() {}
    virtual void EndFairyHighlight() {}
};

}  // namespace rune
