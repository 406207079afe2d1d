#pragma once

#include "game/core/anim_base.h"
#include "game/objects/falling_object.h"

namespace rune {

class VialAnim : public LoopingAnim {};

/// Hangs from five balloons, one after another. The last sends its spell to the book.
class Vial : public HangingObject {
public:
    SPELL payloadSpell = SPELL::NONE;
    /// Still to be popped; its balloon shows the first.
    std::vector<BALLOON_SHAPE> selectedShapes;

    ELEMENT CountsAs() const override { return ELEMENT::VIAL; }
    void SetSpell(SPELL spell) override { payloadSpell = spell; }
    /// Always 0: a vial makes no combo.
    int PopBalloonsWithShape(BALLOON_SHAPE shape) override;
    void ObjectHitByDragon() override { SpawnBallOfLightAndDisappear(); }

    void OnStarted() override;

private:
    void SpawnNewBalloon();
    void SpawnBallOfLightAndDisappear();
};

/// A bubble's liquid, with its back and its gleam kept in step.
class FloatingSpellAnim : public AnimBase {
public:
    Entries liquidAnim, backAnim, topAnim;
    Handle<SpriteRenderer> backSprite, topSprite, symbolSprite;

private:
    void RegisterAnimations() override;
    void OnPostAnimate(ANIM_ID animationId) override;
};

/// A bubble that crosses the screen. Drawing its rune casts its spell at once.
class FloatingSpell : public SpecialObject {
public:
    /// Seconds between the small bubbles in its wake.
    static constexpr float SPAWN_TIME = 0.4f;

    SPELL spell = SPELL::NONE;

    ELEMENT CountsAs() const override { return ELEMENT::FLOATING_SPELL_BOLT; }
    void SetSpell(SPELL carried) override { spell = carried; }
    int ProcessShapeDrawn(SHAPE shape) override;
    void AddRuneAreas(std::vector<Rect>& areas) const override;
    void ObjectHitByDragon() override;

    /// Its layers keep the orders of its template.
    void OnCreated() override {}
    void OnStarted() override;
    void OnPhysicsStep() override;

private:
    void ScheduleBubble();
};

}  // namespace rune
