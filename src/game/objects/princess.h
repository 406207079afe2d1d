#pragma once

#include "game/core/anim_base.h"
#include "game/objects/falling_object.h"

namespace rune {

class Princess;

/// A padlock on the princess's chain, which its rune breaks.
class Lock : public Component {
public:
    Handle<SpriteRenderer> shapeSpriteRenderer;
    Handle<Object> bottomObject;
    BALLOON_SHAPE shape = BALLOON_SHAPE::NONE;

    void SetSortingOrder(int order);
};

/// From her chains to her parachute, and then running off or waving.
class PrincessAnim : public AnimBase {
public:
    Entries fallingChainedAnim, openPoofAnim, fallingAnim, landingAnim, runningAnim, wavingAnim;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID animationId) override;
};

/// The puff in which a rescued princess vanishes.
class PrincessPuffAnim : public AnimBase {
public:
    Entries puffAnim;
    Handle<Princess> princess;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID animationId) override;
    void OnPostAnimate(ANIM_ID animationId) override;
};

/// Either a hostage, to be unlocked before her knight comes down, or falling free, to be caught on
/// the carpet.
class Princess : public SpecialObject {
public:
    Handle<PrincessPuffAnim> puffAnimController;

    bool freefalling = false;
    bool parachuted = false;
    bool landed = false;
    bool landedOnMagicCarpet = false;

    /// There is room for three locks; further shapes are dropped.
    void SetShapes(std::span<const BALLOON_DEF> defs);
    void SetupLocks(int sortingOrder);
    void SetSortingOrder(int order) { UpdateSpriteSoringOrder(order); }
    void AttachToKnight(Object& knight) { knightAttachedTo = knight; }
    void RemoveAttachement() { knightAttachedTo = nullptr; }
    void PrincessLanded();

    void SetupBalloonsWithInfo(const Level::SpawnElement& info, int ropeLength) override;
    std::vector<BALLOON_SHAPE> ShownRunes() const override;
    void AddRuneAreas(std::vector<Rect>& areas) const override;
    int ProcessShapeDrawn(SHAPE shape) override;

    void OnStarted() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void SetParachuteOn(bool free);
    void FollowKnight();
    void ReachFloor();
    void Land();
    void TryToBeCaught();
    void SettleOnCarpet();
    void MakeDisappear();
    void DestroyLocks();
    static void Break(Lock& lock);

    /// Her knight, or the carpet that has caught her.
    Handle<Object> knightAttachedTo;
    bool attachedToCarpet = false;
    std::vector<BALLOON_SHAPE> balloonShapes;
    std::vector<Handle<Lock>> lockObjects;
};

}  // namespace rune
