#pragma once

#include "game/core/anim_base.h"
#include "game/objects/falling_object.h"

namespace rune {

class FairyAnim : public LoopingAnim {
public:
    FairyAnim() { framerate = 15; }
};

/// Freed from her balloons, she leaves a bottle that is worth a second life.
class Fairy : public HangingObject {
public:
    void AllBalloonsArePopped() override { ClaimFairy(); }
    void ObjectHitByDragon() override { ClaimFairy(); }
    void Electrify() override { ClaimFairy(); }

    void OnFrame() override;

private:
    void ClaimFairy();

    bool claimed = false;
};

}  // namespace rune
