#pragma once

#include "game/core/anim_base.h"
#include "game/spells/spell_controller.h"
#include "game/spells/spell_effect.h"

namespace rune {

/// Lava along the floor. It burns the knights that land, and the first of them uses it up.
class ExtraLife : public SingleSpell<ExtraLife> {
public:
    ExtraLife() : SingleSpell(&SpellController::spellExtraLifeActive) {}

    /// The lava's sprite, 64 wide.
    Handle<Object> overlay;

    void HideLava();
    bool IsDisappearing() const { return disappearing; }

    void OnStarted() override;
    void OnFrame() override;

private:
    void AddFlames();
    void StartLavaDisappearing();
    void DestroyAndCleanup() { DestroyObject(); }

    bool disappearing = false;
    int soundCount = 0;
};

/// One of the lava's flames.
class ExtaLifeFireAnim : public LoopingAnim {};

/// A knight burning up.
class ExtraLifeEnemyBurnAnim : public OneShotAnim {
public:
    void OnStarted() override;
};

}  // namespace rune
