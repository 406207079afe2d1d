#pragma once

#include "game/core/anim_base.h"
#include "game/objects/falling_object.h"

namespace rune {

/// An explosion that waits to be set off, and takes its object with it when it ends.
class HazardExplosionAnim : public AnimBase {
public:
    Entries explodeAnim;
    Handle<FallingObject> parentScript;

    /// Also hides the object's own sprite.
    void Explode();

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID) override { parentScript->DestroyAndCleanUp(); }
};

class BombTrapExplosionAnim : public HazardExplosionAnim {};
class BarrelExplosionAnim : public HazardExplosionAnim {};

/// Something heavy that flies across under a balloon, for the player to drop on the knights.
class Hazard : public HangingObject {
public:
    void MakeFall() { LoseAllBalloons(); }
    void Electrify() override { MakeFall(); }
    void ObjectHitByDragon() override { MakeFall(); }

protected:
    /// Just beyond the edge of its lane, `drop` below the top of the view.
    void EnterFromSide(float drop);
    /// Units a second, before the element's own multiplier.
    void FlyOn(float flyingSpeed);
    /// How far it is past the edge that it is heading for.
    float PastEdge() const;

    bool goingRight = false;
    bool falling = false;
};

/// Destroys the first thing that it falls on. If that is the floor, it is a deadly landing.
class BombTrap : public Hazard {
public:
    /// Across the screen, units a second.
    static constexpr float BOMBTRAP_SPEED = 40;

    /// Sinks like a knight instead of crossing.
    bool verticalBomb = false;
    Handle<BombTrapExplosionAnim> animController;

    /// Even as it goes off.
    bool IsDeadlyToTouch() const override { return true; }
    void AllBalloonsArePopped() override;

    void OnStarted() override;
    void OnFrame() override;

private:
    void Fall();
    void ExplodeBomb();

    bool exploded = false;
};

/// Patrols until it is dropped, then cuts through all that is below it.
class Spike : public Hazard {
public:
    /// How near its fall takes things.
    static constexpr float DESTROY_RADIUS = 15;
    static constexpr float SPIKE_GRAVITY = -800;
    /// On its patrol, units a second.
    static constexpr float SPIKE_HORIZONTAL_SPEED = 40;

    void AllBalloonsArePopped() override;

    void OnStarted() override;
    void OnFrame() override;
};

/// Takes everything around it along when it goes, other barrels included.
class ExplodingBarrel : public HangingObject {
public:
    static constexpr float DESTROY_RADIUS = 150;

    /// Switched on to show how far the blast reaches.
    Handle<Object> blast;
    Handle<BarrelExplosionAnim> animController;

    ELEMENT CountsAs() const override { return ELEMENT::EXPLODING_BARREL; }
    void AllBalloonsArePopped() override { ExplodeBarrel(); }
    void ObjectHitByDragon() override { ExplodeBarrel(); }
    void Electrify() override;

private:
    void ExplodeBarrel();

    bool exploded = false;
};

}  // namespace rune
