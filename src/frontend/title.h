#pragma once

#include <optional>

#include "platform/animation/animator.h"
#include "player/choices.h"

namespace rune {

/// The maker's animation that the program opens with. Its methods are that animation's events.
class Intro : public Component {
public:
    Handle<Object> mainIntroObject;

    static void ScribbleSound();
    static void PopSound();
    static void PellmarSound();
    static void ImpactSound();
    void LoadTitle();

    void OnStarted() override;
};

/// The title screen: it waits for a tap, then opens the first menu.
class Title : public Component {
public:
    Handle<Object> menuCanvas;
    /// The logo and the figures: all but the scenery.
    Handle<Object> foreground;

    void StartPressed();
    /// Opens the store's page on the twentieth call.
    static void CheckIfShouldRate();

    // Events of its animations.
    void SetReady();
    static void PlayChimes();
    static void PlayMusic();
    static void PlayWoosh();
    static void StartMenus();

    void OnActivated() override;
    void OnStarted() override;
    void OnFrame() override;

private:
    bool ready = false;
    bool started = false;
};

/// The title's wizard, in the costume that the player has chosen, and in the next one as soon as
/// the shop's choice changes.
class TitleWizard : public Component {
public:
    /// Makes the figure, a child of the object.
    Template dress;

    void OnStarted() override { OnFrame(); }
    void OnFrame() override;

private:
    std::optional<WIZARD> shown;
};

}  // namespace rune
