#pragma once

#include "game/backgrounds/decorations.h"

namespace rune {

/// The scenery of a game. One theme is switched on, and registers with the game controller.
class Background : public Component {
public:
    Color scoreColor;
    Color cameraBackgroundColor = BLACK;
    /// For the dragon's vortex: the tint of its clouds, and its three layers.
    Color cloudsColor;
    std::vector<const Sprite*> vortexSprites;
    /// What hangs on the wall's face, from the middle of the floor: the castle's shields keep
    /// clear of it.
    std::vector<Rect> wallOrnaments;

    const std::vector<const Sprite*>& GetVortexSprites() const { return vortexSprites; }
    virtual void ShakeBackground();
    /// Of the lowest knight that is not falling; 1000 if there is none.
    virtual float GetClosestEnemyDistanceToFloor() const;
    virtual void OpenTurrets() {}
    virtual void CloseTurrets() {}

    /// Only the clock tower keeps the time.
    virtual void AddBonusTime(int /*seconds*/) {}
    virtual void AddPenaltyTime(int /*seconds*/) {}
    virtual void SwingBell() {}

    void OnCreated() override;
    void OnStarted() override;

private:
    static void SnapToCorrectPosition();
};

/// A theme whose two turrets slide in from the sides at the start.
class TurretBackground : public Background {
public:
    static constexpr float TURRET_FIXED_OFFSET = 152;

    Handle<Object> leftTurret, rightTurret;

    void OpenTurrets() override;
    void CloseTurrets() override;

    void OnStarted() override;

protected:
    Vec2 leftTurretPosition{0}, rightTurretPosition{0};
};

/// The castle wall. When a knight hangs low, the horde rises behind it and the bell rings.
class BackgroundClassic : public TurretBackground {
public:
    /// Strips of cloud that repeat every SKY_WIDTH units.
    static constexpr float SKY_WIDTH = 446;

    Handle<Object> floor, sky1, sky2, horde;
    Handle<GenericAnim> bell;

    void SnapLeftTurretToCorrectPosition();
    void SnapRightTurretToCorrectPosition();
    void SnapFloorToCorrectPosition();

    void OnStarted() override;
    void OnFrame() override;

private:
    Vec2 floorPosition{0}, hordeBottomPosition{0};
    /// Frames for which a knight has been low.
    int soundCount = 0;
};

class HordeAnim : public LoopingAnim {};

/// The tournament field, across which two jousters ride every now and then.
class BackgroundJousting : public TurretBackground {
public:
    Handle<Jouster> jousterLeft, jousterRight;

    void OnFrame() override;

private:
    float lastSpawn = 0;
};

class BackgroundDrumlock : public TurretBackground {};
class BackgroundMagma : public TurretBackground {};
class BackgroundStalk : public TurretBackground {};
class BackgroundForest : public Background {};

}  // namespace rune
