#pragma once

#include "game/objects/falling_object.h"

namespace rune {

class AnimBase;

/// What every knight shares: falling when its balloons are gone, and what its landing means.
class Enemy : public FallingObject {
public:
    /// The height of the origin above the feet.
    float landingYOffsetForLegs = 0;
    /// Its animator as a frog, switched off until then. A knight without one is safe from the
    /// spell.
    Handle<AnimBase> frogAnimController;

    bool enemyLanded = false;
    bool enemyFalling = false;
    bool enemyBurning = false;
    /// This is the landing that ended the run.
    bool firstLanded = false;
    bool isFrog = false;

    bool HasLanded() const { return enemyLanded; }
    bool IsFalling() const override { return enemyFalling; }
    bool IsDeadlyToTouch() const override { return !IsFalling(); }

    /// Falls, and scores.
    void AllBalloonsArePopped() override;
    void Electrify() override;
    virtual void TurnIntoFrog();

    void OnPhysicsStep() override;
    void OnFrame() override;

protected:
    /// Null for one that has no animations.
    virtual AnimBase* GetAnimController();
    virtual void IncreaseKillCount();
    virtual void CheckIfEnemyLanded();
    virtual void CreateFirePillar(Vec2 position);
    /// Throws out the debris and the coins.
    virtual void FallingEnemyHitTheGround(bool /*noCoins*/) {}
    /// It has landed alive and stands on the floor.
    virtual void EnemyHasLanded() {}
    /// Removed by the developers' auto-kill switch.
    virtual void AutoKill();
    /// In time attack knights sink behind the scenery.
    virtual void FixEnemyLayer();

    /// Frames left frozen by the bolt; -1 when not.
    int electrifyCount = -1;

private:
    Vec2 FloorPoint() const;
    void LandAlive();
    void EndRun();
    void Burst(bool noCoins);
    void Stand();
    void Burn();
};

}  // namespace rune
