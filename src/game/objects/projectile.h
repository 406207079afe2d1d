#pragma once

#include "game/objects/falling_object.h"

namespace rune {

/// A missile under balloons: deadly if it lands with one left, harmless once it drops.
class Projectile : public HangingObject {
public:
    /// Held or in mid-throw: it has no physics and is not listed.
    bool attachedToKnight = false;
    /// What it gets when its throw ends.
    Vec2 knightsGravity{0};
    std::vector<BALLOON_DEF> balloonDefs;

    /// Hops to the next lane, or off the screen if there is none.
    void FlyToLane(LANE currentLane, bool goingRight);
    void AllBalloonsArePopped() override;

    void OnStarted() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void FinishedMovingIntoPosition(bool goingOffscreen);

    bool falling = false;
};

}  // namespace rune
