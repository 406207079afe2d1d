#pragma once

#include "game/effects/coin.h"
#include "game/objects/knight.h"

namespace rune {

class ThiefCoinAnim : public CoinAnim {};

/// A stolen coin on its way from the counter to the thief.
class ThiefCoin : public Component {
public:
    /// Units a frame; twice that downwards.
    static constexpr float MAX_SPEED = 10;
    static constexpr float DISAPPEAR_RADIUS = 25;

    /// One frame of its flight. True when it has arrived.
    bool ManualUpdate(Vec2 targetPosition);
    void Vanish() { Get<ThiefCoinAnim>()->SetAnim(ANIM_ID::VANISH); }
};

/// The thief drops his bag as he starts to fall.
class ThiefKnightAnim : public KnightAnim {
    void OnAnimationEnd(ANIM_ID animationId) override;
    std::string_view SurpriseSound() const override { return "thief_knight_surprise"; }
};

/// Steals the run's coins, up to three at a time, while it hangs in view.
class ThiefKnight : public Knight {
public:
    ELEMENT CountsAs() const override { return ELEMENT::THIEF; }
    void KillCoins();

    void OnFrame() override;
    /// However he goes, the coins in the air go with him.
    void OnRemoved() override;

private:
    bool CanSteal() const;
    void AdvanceTheft();
    void StealCoin();
    void EmitDebris(Vec2 position) override;

    std::vector<Handle<ThiefCoin>> thiefCoins;  ///< Still in flight.
    int counter = 0;
};

}  // namespace rune
