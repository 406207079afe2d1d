#pragma once

#include "game/core/anim_base.h"

namespace rune {

class Wizard;

/// The column of fire over a fatal landing. All of it runs on real time, as the game stands still.
class FirePillar : public Component {
public:
    Handle<Graphic> backgroundDim;

    void OnStarted() override;
};

/// One piece of the column: it flares up, then burns on.
class FirePillarAnim : public AnimBase {
public:
    Entries fireAnim, fire2Anim;

protected:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID) override { SetAnim(ANIM_ID::FIRE2); }
};

/// The blaze at the pillar's foot, which sends out the two floor fires.
class FirePillarFireAnim : public AnimBase {
public:
    Entries fireAnim, fire2Anim;

private:
    void RegisterAnimations() override;
    void OnPostAnimate(ANIM_ID animationId) override;
    void EmitFloorFire(bool moveRight);

    bool floorFireEmitted = false;
};

/// Runs along the floor, and burns the wizard when it gets to him.
class FloorFire : public Component {
public:
    bool moveRight = false;
    float speed = 1;

    void OnStarted() override;
    void OnFrame() override;

private:
    void Hit();
    /// Runs on, past the burnt wizard.
    void KeepGoing() { stop = false; }
    static void KillCharacter(Wizard& wizard);

    bool canGo = false;
    bool stop = false;
};

}  // namespace rune
