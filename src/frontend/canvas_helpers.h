#pragma once

#include "platform/animation/animator.h"

namespace rune {

/// The white flash over the whole screen.
class ScreenFlash : public Component {
public:
    static inline Handle<ScreenFlash> instance;

    static void Flash() { instance->Get<Animator>()->SetTrigger("Flash"); }

    void OnStarted() override { instance = this; }
};

/// Makes the canvas on its object as tall as the reference view, or on a tall screen as wide.
class SetCanvasScalingRight : public Component {
public:
    void Set() const;

    void OnActivated() override { Set(); }
};

/// Hides what waits above the view, on screens that leave room for a notch.
class TopScreenCover : public Component {
public:
    void OnStarted() override { SetPosition({0, 437}); }
};

/// Takes another rectangle's size, and centres on the world's origin rather than the screen's.
class UISetElementSize : public Component {
public:
    Handle<Object> copySizeFrom;

    void OnStarted() override;
};

/// Lets an animation's events reach methods of other objects.
class CustomCallback : public Component {
public:
    std::vector<std::function<void()>> noParamsCallback, noParamsCallback2;
    bool dontDestroyOnLoad = false;

    void CallNoParamsCallback() const;
    void CallNoParamsCallback2() const;

    void OnStarted() override;
};

}  // namespace rune
