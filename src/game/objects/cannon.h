#pragma once

#include "platform/scene/object.h"
#include "recognition/shape.h"

namespace rune {

/// Hangs at one side, at one of three heights. V lowers it, a caret raises it, a dash fires.
class Cannon : public Component {
public:
    enum class LANE { TOP, MID, BOTTOM };

    static constexpr float MOVEMENT_DIST = 120;
    static constexpr float COOLDOWN_IN_SECS = 0.5f;

    LANE currentLane = LANE::MID;

    void ProcessShape(SHAPE shape);
    void MoveCannonUp() { MoveBy(-1); }
    void MoveCannonDown() { MoveBy(1); }

    void OnStarted() override { midPosition = Position(); }

private:
    void MoveBy(int lanes);
    void Fire();

    Vec2 midPosition{0};
    float lastShot = -COOLDOWN_IN_SECS;
};

}  // namespace rune
