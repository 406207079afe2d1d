#pragma once

#include <array>

#include "game/core/anim_base.h"
#include "game/spells/spell_controller.h"
#include "game/spells/spell_effect.h"
#include "platform/tween/tween.h"

namespace rune {

/// While it is open, every drawing calls a dragon.
class DragonVortex : public SingleSpell<DragonVortex> {
public:
    static constexpr float DURATION = 20;

    DragonVortex() : SingleSpell(&SpellController::spellDragonActive) {}

    /// The outermost first.
    std::array<Handle<SpriteRenderer>, 3> vortexSpriteRenderers;
    Handle<SpriteRenderer> leftClouds, rightClouds;

    void OnStarted() override;

private:
    /// Moves the clouds to `beyondEdge` and scales the layers; returns the last layer's tween.
    Tween Animate(float beyondEdge, float scale, float lastLayerSeconds);
    void FinishDragonSpell();
    void DestroyAndCleanup() { Reset(); }
    static void PlayVortexSound();
};

class DragonVortexAnim : public LoopingAnim {};

/// An egg that clears the screen when it hatches.
class DragonEggAnim : public GenericAnim {
    void OnAnimationEnd(ANIM_ID animationId) override;
};

/// Flies along the player's drawing and straight on, and destroys all that it touches.
class Dragon : public Component {
public:
    /// Units a frame.
    static constexpr int SPEED = 15;
    static constexpr float DESTROY_RADIUS = 16;
    /// The share of the gap to the piece before it that a piece closes in a frame.
    static constexpr float FOLLOWUP_SPEED = 0.9f;

    static inline Handle<Dragon> instance;

    std::vector<Vec2> path{{-102, 50},  {200, 50},  {-200, -150},
                           {200, -150}, {-200, 50}, {200, 150}};

    /// Until its head is on the last stretch, a further drawing can be added to its path.
    bool CanTakeMorePath() const { return headIndex + 1 < path.size(); }
    /// On the line through two points. Not a number if that is upright.
    static float GetY(Vec2 p1, Vec2 p2, float x);

    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnFrame() override;

private:
    Vec2 FindEntry() const;
    void CreateParts(Vec2 entry, Vec2 outward);
    Vec2 CurrentSegment() const { return path[headIndex] - path[headIndex - 1]; }
    float GetCurrentSegmentLength() const { return Length(CurrentSegment()); }
    float GetLengthAlongSegment() const {
        return static_cast<float>(headProgressAlongCurrentSegment);
    }
    void MoveBody();
    void MoveHead();
    /// Moves on to the stretch that the head has reached.
    void GetCorrectIndex();
    void DestroyEverythingInDragonsWay() const;
    void DestroyDragonIfOffscreen();

    /// The head first.
    std::vector<Handle<Object>> dragonParts;
    /// The point that the head is flying to, and how far it is from the one before.
    std::size_t headIndex = 1;
    int headProgressAlongCurrentSegment = 0;
};

}  // namespace rune
