/*
 * Plays the carpet's animations, lets the catching carpet drift, and fades the steering arrows.
 */
#include "game/objects/magic_carpet_catcher.h"

#include "game/core/game_controller.h"
#include "platform/core/time.h"

namespace rune {

void MagicCarpetAnim::RegisterAnimations() {
    Register(ANIM_ID::IDLE, idleAnim, 10, LOOPED);
    Register(ANIM_ID::MOVING_LEFT, moveLeftAnim, 25, LOOPED);
    Register(ANIM_ID::MOVING_RIGHT, moveRightAnim, 25, LOOPED);
    SetAnim(ANIM_ID::IDLE);
}

void MagicCarpetCatcher::Hover(Object& flyer) {
    if (Tween::IsTweening(flyer)) return;
    // The different rates of sine and cosine keep the drift from tracing one plain loop. A time
    // scale of 0 stops it.
    flyer.Translate(Vec2(std::sin(Time::Now() * 1.2f), std::cos(Time::Now() * 1.4f)) * 0.1f *
                    Time::scale);
}

void MagicCarpetCatcher::OnFrame() {
    if (isCatcher) Hover(*this);
}

void MagicCarpetCatcher::ShowArrows() {
    if (!GameController::movedLeft || !GameController::movedRight) FadeArrows(1);
}

void MagicCarpetCatcher::FadeArrows(float alpha) {
    for (Graphic* arrow : {leftArrow, rightArrow}) {
        // Ends a fade still under way, so that showing and hiding do not pull against each other.
        Tween::KillAll(*arrow);
        Tween::Fade(*arrow, alpha, 1);
    }
}

}  // namespace rune
