#pragma once

#include "game/core/anim_base.h"

namespace rune {

/// A carpet ripples, and banks as it changes lanes.
class MagicCarpetAnim : public AnimBase {
public:
    Entries idleAnim, moveLeftAnim, moveRightAnim;

private:
    void RegisterAnimations() override;
};

/// A magic carpet: the one under the wizard, or the one that catches princesses.
class MagicCarpetCatcher : public Component {
public:
    bool isCatcher = false;
    /// Hints at the gestures that steer it.
    Handle<Graphic> leftArrow, rightArrow;

    /// One frame of the drift of whatever rides the air, unless a tween is moving it.
    static void Hover(Object& flyer);

    void TriggerMoveLeftAnim() { Get<MagicCarpetAnim>()->SetAnim(ANIM_ID::MOVING_LEFT); }
    void TriggerMoveRightAnim() { Get<MagicCarpetAnim>()->SetAnim(ANIM_ID::MOVING_RIGHT); }
    void TriggerIdleAnim() { Get<MagicCarpetAnim>()->SetAnim(ANIM_ID::IDLE); }
    /// Not for a player who has already steered both ways.
    void ShowArrows();
    void HideArrows() { FadeArrows(0); }

    void OnFrame() override;

private:
    void FadeArrows(float alpha);
};

}  // namespace rune
