#pragma once

#include "game/core/anim_base.h"

namespace rune {

/// The horse: it brakes, teeters, and rears to be off again.
class InGameHorseAnim : public AnimBase {
public:
    Entries brakingAnim, wobbleAnim, reverseAnim;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID animationId) override;
    void OnPostAnimate(ANIM_ID animationId) override;
};

/// The wheel that spins on the spot before the cart drives off.
class InGameCartWheelAnim : public AnimBase {
public:
    Entries slowAnim, fastAnim;

private:
    void RegisterAnimations() override;
};

/// Brings the wizard to the field, and leaves in a cloud of dust.
class InGameHorseAndCartController : public Component {
public:
    /// Empty on levels where he flies in instead.
    static inline Handle<InGameHorseAndCartController> instance;

    Handle<InGameHorseAnim> horseAnim;
    Handle<InGameCartWheelAnim> wheelAnim;
    Handle<GenericAnim> cartWheel;
    Handle<Object> brakingEffect, spinningEffect, cartObject;
    Vec2 cartParticlesOffset{-15, 0};

    Vec2 GetCartPosition() const { return cartObject->Position(); }
    void ActivateWheel() { wheelAnim->GetObject().SetActive(true); }
    void WobbleFinished();

    void OnStarted() override;
    void OnFrame() override;

private:
    void BrakingFinished();
    void ReverseFinished();
    void DriveOffFinished() { generateParticles = false; }

    bool generateParticles = false;
};

}  // namespace rune
