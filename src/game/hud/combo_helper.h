#pragma once

#include "platform/animation/animator.h"

namespace rune {

/// Publishes the animator of the combo display. Its triggers are "Play2" to "Play9".
class ComboHelper : public Component {
public:
    static inline Handle<Animator> animator;

    void OnStarted() override { animator = Get<Animator>(); }
};

/// The same for time attack: "Add2" to "Add9", and "Sub9" for the spider's penalty.
class ComboHelperTimeAttack : public Component {
public:
    static inline Handle<Animator> animator;

    void OnStarted() override { animator = Get<Animator>(); }
};

}  // namespace rune
