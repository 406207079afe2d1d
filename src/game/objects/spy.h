#pragma once

#include "game/objects/enemy.h"

namespace rune {

/// Creeps along the floor towards the wizard. Under a carpet he waits, and jumps.
class Spy : public Enemy {
public:
    enum class STATE {
        APPEARING,
        WAITING_BEFORE_WALK,
        APPROACHING,
        WAITING_BEFORE_JUMP,
        JUMP,
        WON
    };

    STATE state = STATE::APPEARING;

    bool isInLane() const;
    void ResetTimer();
    void AllBalloonsArePopped() override;

    void OnStarted() override;
    /// A bolt takes his balloons, but does not stop him.
    void OnFrame() override;

private:
    AnimBase* GetAnimController() override { return nullptr; }
    void CheckIfEnemyLanded() override {}

    void Enter(STATE next);
    void Approach();
    void Jump();
    void FallBackDown();
    void CheckIfWon();

    float lastActionStartTime = 0;
};

}  // namespace rune
