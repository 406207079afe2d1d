#pragma once

#include "game/spells/spell_controller.h"
#include "game/spells/spell_effect.h"
#include "platform/graphics/graphic.h"

namespace rune {

/// The world at a quarter of its speed, for ten seconds of real time.
class SlowdownSpell : public SingleSpell<SlowdownSpell> {
public:
    SlowdownSpell() : SingleSpell(&SpellController::spellSlowdownActive) {}

    Handle<Graphic> overlay;

    void OnStarted() override;

private:
    void FadeOutOverlay();
};

/// The lightning itself. What it does to the field is the objects' Electrify.
class BoltSpell : public SingleSpell<BoltSpell> {
public:
    /// Of each colour of the flash.
    static constexpr float FLASH_DURATION = 0.025f;

    BoltSpell() : SingleSpell(nullptr) {}

    Handle<Graphic> dim;

    void OnStarted() override;

private:
    void FadeOutDim();
    void FinishedFlashing() { Reset(); }
};

/// Drops every knight, and all that come in the next seconds, at four times the pace.
class FastForwardSpell : public SingleSpell<FastForwardSpell> {
public:
    static constexpr float DURATION = 3;

    FastForwardSpell() : SingleSpell(&SpellController::spellFastForward) {}

    void OnStarted() override;
};

/// Drops every knight. While it lasts, each popped balloon throws fireballs.
class ExplodingBalloonsSpell : public SingleSpell<ExplodingBalloonsSpell> {
public:
    static constexpr float DURATION = 15;

    ExplodingBalloonsSpell() : SingleSpell(&SpellController::spellExplodingBalloons) {}

    void OnStarted() override;
};

/// Puts the wizard on a carpet, with a hat that shoots.
class GunHatSpell : public SingleSpell<GunHatSpell> {
public:
    static constexpr float DURATION = 15;

    GunHatSpell() : SingleSpell(&SpellController::spellGunHat) {}

    void OnStarted() override;
    void OnFrame() override;

private:
    float startTime = 0;
};

/// The hat's shot, which flies straight up until it meets a balloon.
class GunHatProjectile : public Component {
public:
    static constexpr float FLASH_DURATION = 0.075f;

    void OnStarted() override;
    void OnFrame() override;
};

}  // namespace rune
