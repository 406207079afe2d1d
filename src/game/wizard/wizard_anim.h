#pragma once

#include "game/core/anim_base.h"
#include "platform/tween/tween.h"

namespace rune {

class ParticleSystem;

/// The wizard's head, which nods while he casts.
class WizardHead : public Component {
public:
    void StartCastingSpellHead();
    /// Leaves the head where the body puts it.
    void StopCastingSpellHead() { seq.Kill(); }

private:
    Tween seq;
};

/// The body of every costume. It carries the head, and casts while the player touches the screen.
class WizardGenericAnim : public AnimBase {
public:
    Handle<WizardHead> head;
    /// Sparkles while he casts.
    Handle<ParticleSystem> particleSystemObject;
    /// A costume may lack the last four.
    Entries idleAnim, castAnim, spawnAnim, dieAnim, reviveAnim, winAnim, snapAnim;

    bool DoesItHaveDieAnim() const { return !dieAnim.empty(); }
    bool DoesItHaveWinAnim() const { return !winAnim.empty(); }
    bool DoesItHaveReviveAnim() const { return !reviveAnim.empty(); }
    bool DoesItHaveSnapAnim() const { return !snapAnim.empty(); }

    void StartIdleAnim() { SetAndStartAnim(ANIM_ID::IDLE); }
    void StartSnapAnim() { SetAndStartAnim(ANIM_ID::SNAP); }
    /// Dying, winning or coming back to life.
    bool IsReviving() const;
    bool IsSnapping() const { return GetCurrentAnimId() == ANIM_ID::SNAP; }
    static void UpdateTime(float timeScale);
    /// Shows the clip's first picture at once, with the head on it.
    void SetAnim(ANIM_ID animId, bool setControlledElements = true) override;

private:
    void RegisterAnimations() override;
    bool OnUpdate() override;
    void OnAnimationEnd(ANIM_ID animationId) override;
    void OnPostAnimate(ANIM_ID animationId) override;
    void Cast();
};

/// A head whose hat can shoot.
class WizardHeadAnim : public AnimBase {
public:
    Entries idleAnim, shootAnim;
    /// The frame of `shootAnim` at which the shot leaves the hat.
    int shootFrameIndex = 1;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID) override { SetAnim(ANIM_ID::IDLE); }
    void OnPostAnimate(ANIM_ID animationId) override;
};

/// The heads that only idle, each in its own way.
class WizardCatLadyHeadAnim : public LoopingAnim {};
class WizardDrumlockHeadAnim : public LoopingAnim {};
class WizardMagicianHeadAnim : public LoopingAnim {};
class WizardMedusaHeadAnim : public LoopingAnim {};
class WizardSkullHeadAnim : public LoopingAnim {};
class WizardWarlockHeadAnim : public LoopingAnim {};

}  // namespace rune
