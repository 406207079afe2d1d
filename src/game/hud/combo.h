#pragma once

#include "game/core/anim_base.h"
#include "game/core/text_component.h"
#include "platform/tween/tween.h"

namespace rune {

/// The burst behind a Combo, coming and going.
class ComboAnim : public AnimBase {
public:
    Entries spawnAnim, vanishAnim;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID animationId) override;
};

/// A combo banner of sprites: it bursts open, throbs with its number, and vanishes.
class Combo : public Component {
public:
    Handle<TextComponent> number;

    void StartCombo(int value, Color color);
    void SetComboNumberAndAnimate();

private:
    void FinishedZooming();

    int comboValue = 0;
    Color comboColor;
    Tween seq;
};

/// A sign that shows for half a second.
class Missed : public Component {
public:
    void MakeVisible();

    void OnFrame() override;

private:
    int counter = 0;
};

}  // namespace rune
