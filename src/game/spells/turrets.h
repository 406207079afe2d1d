#pragma once

#include "game/core/anim_base.h"
#include "game/core/physics_entity.h"
#include "game/spells/spell_controller.h"
#include "game/spells/spell_effect.h"

namespace rune {

/// Opens the theme's two turrets for a while.
class TurretsSpell : public SingleSpell<TurretsSpell> {
public:
    static constexpr float DURATION = 16;

    TurretsSpell() : SingleSpell(&SpellController::spellTurrets) {}

    void OnStarted() override;
};

/// A turret's roof.
class TurretAnim : public AnimBase {
public:
    Entries idleAnim, openAnim, closeAnim;

private:
    void RegisterAnimations() override;
};

/// The cannon under it.
class TurretGunAnim : public AnimBase {
public:
    Entries idleAnim, fireAnim;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID) override { SetAnim(ANIM_ID::IDLE); }
};

/// A tower at the side of a theme. While open, it lobs a bomb across every few seconds.
class Turret : public Component {
public:
    enum class LOCATION { LEFT, RIGHT };

    LOCATION location = LOCATION::LEFT;
    Handle<TurretAnim> turretTop;
    Handle<TurretGunAnim> turretGunAnimController;

    void OpenTurret() { SetOpen(true); }
    void CloseTurret() { SetOpen(false); }

    void OnFrame() override;

private:
    /// Towards the middle.
    float Facing() const { return location == LOCATION::LEFT ? 1 : -1; }
    Vec2 GetBombSpawnPosition() const;
    void SetOpen(bool open);
    void SpawnPuff() const;
    void SpawnBomb() const;

    bool turretOpen = false;
    float lastShot = 0;
};

/// A turret's bomb, fizzing and then bursting.
class TurrentBombAnim : public AnimBase {
public:
    Entries idleAnim, explosionAnim;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID) override { DestroyObject(); }
};

/// Bursts on the first balloon or body that it meets, and goes on harming while it burns.
class TurretBomb : public Component {
public:
    void OnStarted() override;
    void OnFrame() override;

private:
    void ExplodeBomb();

    Handle<TurrentBombAnim> animController;
    Handle<PhysicsEntity> physicsEntity;
    bool exploding = false;
};

}  // namespace rune
