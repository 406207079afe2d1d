/*
 * Animates background scenery, mostly by fixed steps a frame, with the clock driving the fairy and
 * an unscaled timer spacing the bubbles. Several movers measure from the initialPosition saved at
 * their start.
 */
#include "game/backgrounds/decorations.h"

#include "game/core/game_camera.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"

namespace rune {

// Wraps by a full 2 * maxX, so overshoot is kept: at 299.9 with speed 0.2 and maxX 300 it lands on
// -299.9.
void Cloud::OnFrame() {
    const bool gone = Position().x + speed > maxX;
    GetObject().Translate({speed - (gone ? 2 * maxX : 0), 0});
}

void CloudWrap::OnFrame() {
    const float x = Position().x + (goingLeft ? -speed : speed);
    const bool arrived = goingLeft ? x <= 0 : x >= 0;
    SetPosition({x + (arrived ? initialPosition.x : 0), Position().y});
}

// Direction is folded into `ahead`, so one test serves both edges. The rider then waits at its
// start until `running` is raised again.
void Jouster::OnFrame() {
    if (!running) return;
    GetObject().Translate({speed, 0});
    const float ahead = speed > 0 ? Position().x : -Position().x;
    if (ahead < GameCamera::worldCameraTopRight.x + offscreenDestroyOffset) return;
    SetPosition(initialPosition);
    running = false;
}

void ForestFairy::OnFrame() {
    const float t = Time::Now();
    SetPosition(initialPosition + Vec2(xAmp * std::sin((xOffset + t) * xFreq),
                                       yAmp * std::sin((yOffset + t) * yFreq)));
}

void MagmaBubble::RegisterAnimations() {
    Register(ANIM_ID::BUBBLE1, bubble1Anim, 10, ONCE);
    Register(ANIM_ID::BUBBLE2, bubble2Anim, 10, ONCE);
    SetAnim(ANIM_ID::BUBBLE1);
}

void MagmaBubble::OnStarted() {
    initialPosition = Position();
    MakeBubble();
}

// Closes the cycle: a bubble ends, a random wait passes, and MakeBubble starts the next.
void MagmaBubble::OnAnimationEnd(ANIM_ID) {
    Tween::After(*this, static_cast<float>(Random::Range(1, 3)), [this] {
        MakeBubble();
    }).Unscaled();
}

void MagmaBubble::MakeBubble() {
    SetPosition(initialPosition + Vec2(Random::Range(-maxXOffset, maxXOffset), 0));
    SetAndStartAnim(Random::Value() > 0.5f ? ANIM_ID::BUBBLE1 : ANIM_ID::BUBBLE2);
}

}  // namespace rune
