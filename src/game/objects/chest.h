#pragma once

#include "game/core/anim_base.h"
#include "game/objects/falling_object.h"

namespace rune {

/// The winged chest's flight, flinch and end.
class ChestAnim : public AnimBase {
public:
    Entries idleAnim, hitAnim, openAnim, vanishAnim, electrifyAnim;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID animationId) override;
};

/// The gargoyle that carried a chest: it rises, flaps a while, and is gone in a puff.
class GargoyleAnim : public AnimBase {
public:
    Entries vanishAnim;

    void OnStarted() override;

private:
    void RegisterAnimations() override;
    bool OnUpdate() override;
    void OnAnimationEnd(ANIM_ID) override { DestroyObject(); }
    void GargoyleInPosition();

    bool puffEmitted = false;
};

/// Flies across with a sign. Five runes, one after another, break it open.
class Chest : public SpecialObject {
public:
    Handle<SpriteRenderer> shapeSprite;
    Vec2 chestExplosionOffset{0, 45};
    /// Still to be drawn; the sign shows the first.
    std::vector<BALLOON_SHAPE> selectedShapes;

    ELEMENT CountsAs() const override { return ELEMENT::CHEST; }
    Vec2 GetPosition() const override;
    std::vector<BALLOON_SHAPE> ShownRunes() const override;
    void AddRuneAreas(std::vector<Rect>& areas) const override;
    /// Always 0: a chest makes no combo.
    int PopBalloonsWithShape(BALLOON_SHAPE shape) override;
    void Electrify() override;
    void ObjectHitByDragon() override;

    void OnStarted() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    void ShowSign();
    void DestroyChest();
    void SpillCoins();

    /// Frames left frozen by the bolt; -1 when not.
    int electrifyCount = -1;
};

}  // namespace rune
