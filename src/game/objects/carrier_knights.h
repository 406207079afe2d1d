#pragma once

#include <array>

#include "game/objects/regular_knight.h"

namespace rune {

class Projectile;

/// A knight in plain armour that carries something. The census leaves it out.
class CarrierKnight : public Knight {
public:
    CarrierKnight() { keepsItsWaysAsFrog = true; }

private:
    void EmitDebris(Vec2 position) override;
};

/// Drags a princess in chains. Her locks take the runes of a level's second set.
class HostageKnight : public CarrierKnight {
public:
    void SetupBalloonsWithInfo(const Level::SpawnElement& info, int ropeLength) override;

private:
    void Thud() override {}
};

/// Holds two projectiles, and throws them into the lanes on either side.
class SpawnerKnight : public CarrierKnight {
public:
    /// Throws every few seconds, and not only when provoked.
    bool isContinuousSpawner = false;

    void SetupBalloonsWithInfo(const Level::SpawnElement& info, int ropeLength) override;
    void WrongSymbolDrawn() override;
    void AllBalloonsArePopped() override;

    void OnStarted() override;
    void OnFrame() override;

private:
    float SinceLastThrow() const;
    void PrepareTwoNewProjectiles();
    void ThrowProjectiles();

    /// Left, then right; or none.
    std::vector<Handle<Projectile>> projectiles;
    std::vector<BALLOON_DEF> projectile1List, projectile2List;
    Vec2 hangingGravity{0};
    float lastSpawnTime = 0;
};

/// Hangs from a balloon that no drawing pops. The rune on its sign pumps it up until it bursts.
class BellowsKnight : public RegularKnight {
public:
    Handle<SpriteRenderer> shapeSign;

    void SetupBalloonsWithInfo(const Level::SpawnElement& info, int ropeLength) override;
    std::vector<BALLOON_SHAPE> ShownRunes() const override;
    void AddRuneAreas(std::vector<Rect>& areas) const override;
    int ProcessShapeDrawn(SHAPE shape) override;

private:
    BALLOON_SHAPE SignShape() const { return shapes[inflationLevel % shapes.size()]; }
    bool CanInflate() const;
    void SetShapeSign();
    void Inflate();

    /// The sign shows them in turn.
    std::vector<BALLOON_SHAPE> shapes;
    std::size_t inflationLevel = 0;
    /// The balloon's size at each level; the last bursts it.
    std::array<float, 6> inflationScales{1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};
    Vec2 initialGravity{0};
};

}  // namespace rune
