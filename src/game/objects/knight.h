#pragma once

#include "game/core/anim_base.h"
#include "game/objects/enemy.h"

namespace rune {

/// The animations that every kind of knight has, and the cries that go with them.
class KnightAnim : public AnimBase {
public:
    Entries idleAnim, fallingAnim, landingAnim, popAnim, rageAnim, electrifyAnim;

protected:
    void RegisterAt(int fps);
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID animationId) override;
    void OnPostAnimate(ANIM_ID animationId) override;
    /// The two thuds of a landing, and then `cheer`.
    void PlayLandingSounds(std::string_view cheer) const;
    virtual std::string_view SurpriseSound() const { return "knight_surprise"; }
};

/// A knight's second animator, switched off until the frog spell. It squeaks while it hangs.
class FrogAnim : public KnightAnim {
public:
    void OnStarted() override;

private:
    void OnPostAnimate(ANIM_ID animationId) override;

    /// Frames until the next squeak.
    int squeakDelay = 0;
};

/// An enemy with one animator, which leaves debris and coins when it is beaten.
class Knight : public Enemy {
public:
    void ObjectHitByDragon() override;
    void OnCreated() override;

protected:
    AnimBase* GetAnimController() override;
    void FallingEnemyHitTheGround(bool noCoins) override;

    virtual void EmitDebris(Vec2 position) = 0;
    virtual void EmitCoins(Vec2 position);
    /// The pulse that the player feels when it hits the ground.
    virtual void Thud();

    /// Otherwise a frog has its own animations, and leaves no armour on the floor.
    bool keepsItsWaysAsFrog = false;
    Handle<AnimBase> animController;
};

}  // namespace rune
