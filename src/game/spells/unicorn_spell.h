#pragma once

#include "game/core/anim_base.h"
#include "game/spells/spell_controller.h"
#include "game/spells/spell_effect.h"

namespace rune {

class ParticleSystem;

/// A unicorn leans in, waits, and bows out.
class UnicornAnim : public AnimBase {
public:
    Entries spawnAnim, idleAnim, disappearAnim;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID animationId) override;
};

/// Clears the screen, then doubles kills and coins until a knight hangs below the rainbow.
class UnicornSpell : public SingleSpell<UnicornSpell> {
public:
    static constexpr float DISTANCE_FROM_FLOOR = 240;

    UnicornSpell() : SingleSpell(&SpellController::spellUnicorn) {}

    Handle<ParticleSystem> particleSystemObject;

    void HideUnicorns();

    void OnStarted() override;
    void OnFrame() override;

private:
    void StartParticleSystem();
    /// Knights still hanging, below the rainbow.
    std::ptrdiff_t CountKnightsTooLow() const;

    Handle<UnicornAnim> leftUnicorn, rightUnicorn;
    int loopCount = 0;
};

}  // namespace rune
