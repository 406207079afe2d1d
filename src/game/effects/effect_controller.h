#pragma once

#include <span>

#include "game/objects/regular_knight.h"

namespace rune {

/// Makes the short-lived effects of a game, below its own object, and credits thrown coins.
class EffectController : public Component {
public:
    /// A minimum and a maximum.
    using Bracket = Vec2;

    static inline Handle<EffectController> instance;
    static inline Handle<Object> lastFirePillar;

    Bracket knightVelocityXBracket{-100, 100};
    Bracket knightVelocityYBracket{150, 200};
    Bracket knightAngularVelocityBracket{100, 200};
    Bracket leftVelocityXBracket{-100, -10};
    Bracket rightVelocityXBracket{10, 100};
    Bracket coinVelocityXBracket{-100, 100};
    Bracket coinVelocityYBracket{200, 300};
    Bracket coinAngularVelocityBracket{0, 0};

    Object& Create(const Template& prefab, Vec2 position);
    /// Throws `amount` objects, going round `objects`; 0 throws each once.
    void EmitObjects(Vec2 position, std::span<const Template> objects, Bracket velXRange,
                     Bracket velYRange, Bracket angularVelRange, int amount = 0, float scale = 1);

    void CreateExplosion(Vec2 position);
    void CreateBalloonExplosion(Vec2 position);
    void CreateFrogExplosion(Vec2 position);
    void SpawnDeadBomb(Vec2 position);
    /// Replaces the last one.
    void CreateFirePillar(Vec2 position);
    /// An amount of 1 or less picks its own.
    void EmitFrogShiftPuff(Vec2 position, int amount);
    void EmitBubbleParticle(Vec2 position, bool goingRight);

    /// Credits them all at once; with `cap`, only a dozen are shown. Nothing once the run is over.
    void EmitCoins(Vec2 position, int amount, bool cap);
    static int GetCoinsForKnight();
    void EmitThiefBag(Vec2 position);
    Object& EmitThiefCoin(Vec2 position);

    void EmitKnightParts(RegularKnight::REGULAR_KNIGHT_TYPE knightType, Vec2 position);
    void EmitGoldenKnightParts(Vec2 position);
    void EmitDarkKnightParts(Vec2 position);
    void EmitThiefKnightParts(Vec2 position);
    void EmitKingKnightParts(Vec2 position);
    void EmitChestParts(Vec2 position, int amount);
    void EmitLockParts(Vec2 position, float scale);
    void EmitBarrelParts(Vec2 position, int amount);
    void EmitPrincessParts(Vec2 position, int amount);
    void EmitPrincessChainParts(Vec2 position, int amount);
    void EmitSpiderBodyPart(Vec2 position);
    void EmitSpiderHeadPart(Vec2 position);
    void EmitSpiderLeftParts(Vec2 position);
    void EmitSpiderRightParts(Vec2 position);

    void OnCreated() override { instance = this; }

private:
    void EmitDebris(Vec2 position, std::span<const Template> parts, int amount = 0);
};

/// Swells up from nothing, and shrinks away.
class PuffParticle : public Component {
public:
    float startDelay = 0;
    float maxScale = 1;

    void OnStarted() override;
};

class ExplosionAnim : public OneShotAnim {};
class BubbleParticleAnim : public OneShotAnim {};
class BubbleParticle : public PhysicsEntity {};

}  // namespace rune
