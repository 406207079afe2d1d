#pragma once

#include "game/core/object_helper.h"
#include "game/objects/balloon.h"

namespace rune {

/// The sausage balloon: a column of runes, to be drawn from the bottom up.
class ComboBalloon : public Balloon {
public:
    /// From one rune to the next.
    static constexpr float SIZE = 30;

    std::vector<ObjectHelper::SHAPE_SPRITE> shapesToSprites;
    /// Still to be drawn, the lowest first.
    std::vector<BALLOON_SHAPE> selectedShapes;

    void Init(FallingObject& carrier, Vec2 startSpeed, Vec2 startGravity, float rope,
              const BALLOON_DEF& def, bool spawn) override;
    BALLOON_SHAPE PoppableShape() const override;
    /// True only for the last rune.
    bool TryToPopBalloon(BALLOON_SHAPE drawn) override;
    /// Whole, whatever runes are left.
    void PopBalloon(bool destroyIndestructible, bool releaseSpikes) override;

private:
    void UpdateRope() override;
    float RuneCount() const { return static_cast<float>(selectedShapes.size()); }
    void RecreateBalloonShapes();
    void ClearAndDestroyShapeObjects();
    const Sprite* GetShapeSprite(BALLOON_SHAPE wanted) const;

    std::vector<Handle<Object>> createdShapeObjects;
};

}  // namespace rune
