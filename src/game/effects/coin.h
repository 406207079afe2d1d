#pragma once

#include "game/core/anim_base.h"

namespace rune {

/// Spins, then twinkles away.
class CoinAnim : public AnimBase {
public:
    Entries coinAnim, vanishAnim;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID) override { DestroyObject(); }
};

/// A thrown coin, which vanishes soon after it first hits something. It is already credited.
class Coin : public Component {
public:
    void OnStarted() override;
    void OnImpact(Object&) override { Collided(); }

private:
    void Collided();

    bool vanishing = false;
};

/// A piece of debris, which lies about for a moment and then shrinks away.
class Debris : public Component {
public:
    float lifetime = 1.6f;

    void OnStarted() override;
};

}  // namespace rune
