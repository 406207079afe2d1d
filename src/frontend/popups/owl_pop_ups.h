#pragma once

#include "platform/animation/animator.h"

namespace rune {

/// The owl who asks for a rating. Whatever the answer, the game that was prepared then starts.
class OwlPopUp : public Component {
public:
    /// Of the wall behind the owl.
    Handle<Animator> bricksAnimator;
    /// The question, the thanks, and the button that follows the thanks.
    Handle<Object> setA, setB, setC;

    /// The question; the thanks; the thanks and its button.
    void ActivateSetA();
    void ActivateSetB();
    void ActivateSetC();

    void ConfirmPressed();
    void ConfirmPressedFinal();
    void CancelPressed();

    // Events of its animations.
    static void Rate();
    static void NoRate();

    void OnActivated() override;
};

/// An owl who floats before the first menu, with the terms or with a message from the server.
class InfoOwlPopUp : public Component {
public:
    /// Brings the mode select into view.
    Handle<Animator> levelSelectAnimator;

    /// Accepts the terms.
    void PressedOK();
    /// Dismisses the message for good.
    void PressedOK2();
    static void PressedPrivacy();
    static void PressedTerms();

    void OnStarted() override;
    void OnFrame() override;

private:
    void GoToModeSelect();

    Vec2 initialPosition{0};
};

}  // namespace rune
