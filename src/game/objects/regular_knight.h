#pragma once

#include "game/objects/knight.h"

namespace rune {

class RegularKnightAnim : public KnightAnim {};

/// The everyday knight, in three looks.
class RegularKnight : public Knight {
public:
    enum class REGULAR_KNIGHT_TYPE { TYPE1, TYPE2, TYPE3 };

    REGULAR_KNIGHT_TYPE regularKnightType = REGULAR_KNIGHT_TYPE::TYPE1;

    ELEMENT CountsAs() const override { return ELEMENT::REGULAR; }
    void OnStarted() override;

protected:
    void EmitDebris(Vec2 position) override;
    float TutorialStep() const override;
};

/// Carries a box in the colour of its first balloon. That balloon's rune pops all of them.
class RainbowKnight : public RegularKnight {
public:
    Handle<SpriteRenderer> colorBox;
    SHAPE rainbowKnightShape = SHAPE::NONE;

    void SetupBalloonsWithInfo(const Level::SpawnElement& info, int ropeLength) override;
    int ProcessShapeDrawn(SHAPE shape) override;
    void OnStarted() override;
};

/// One part of a knight made of several. The main one keeps the others in step.
class RegularComponentKnightAnim : public KnightAnim {
public:
    int sortingOrderAddValue = 0;
    bool mainController = false;
    ANIM_ID startingAnim = ANIM_ID::IDLE;
    std::vector<Handle<AnimBase>> controlledElements;

    void SetAnim(ANIM_ID animId, bool setControlledElements = true) override;
    void UpdateSpriteSortingOrders(int order);

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID animationId) override;
    bool OnUpdate() override { return !mainController; }
    void OnPostAnimate(ANIM_ID animationId) override;
};

/// A knight of separately animated parts. It leaves neither debris nor coins.
class RegularComponentKnight : public Knight {
public:
    void SetupSpriteSortingOrder() override;

private:
    void EmitDebris(Vec2) override {}
    void EmitCoins(Vec2) override {}
};

}  // namespace rune
