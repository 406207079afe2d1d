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

    /// Otherwise a frog leaves no armour on the floor.
    bool leavesDebrisAsFrog = false;
    Handle<AnimBase> animController;
};

}  // namespace rune
