#pragma once

#include "platform/scene/object.h"

namespace rune {

/// Moves its object by the game's own small integrator. Units are world units and seconds.
class PhysicsEntity : public Component {
public:
    using CollisionDelegate = std::function<void()>;

    /// In the tutorial things slow down as they sink through this band.
    static constexpr float TUTORIAL_SLOWDOWN_LOWEST = 30;
    static constexpr float TUTORIAL_SLOWDOWN_HEIGHT = 50;

    Vec2 speed{0};
    Vec2 gravity{0};
    /// Degrees a second.
    float rot = 0;
    float radius = 0;
    /// 1 loses nothing. At 0, a speed equal to the gravity is a steady drift.
    float friction = 1;

    bool simulateFloorPhysics = false;
    /// Called after each bounce on the floor.
    CollisionDelegate collisionDel;
    bool elementIsTimeScaleIndependent = false;
    bool elementsStopsOnPause = false;

    void SetSpeed(Vec2 newSpeed) { speed = newSpeed; }
    void SetGravity(Vec2 newGravity) { gravity = newGravity; }

    /// Pushes this one, and only this one, out of the other's circle.
    void CollisionWith(const PhysicsEntity& entity);
    /// The same, for a caller that already knows both positions as Position() gives them, which
    /// costs more than the test. Gives whether this one moved.
    bool CollisionWith(const PhysicsEntity& entity, Vec2 at, Vec2 entityAt);
    bool CheckIfCollisionWith(const PhysicsEntity& entity) const;
    bool CheckIfCollisionWith(Vec2 pos, float otherRadius) const;

    void OnPhysicsStep() override;
    virtual void Simulate(float dt);

protected:
    /// The length of a step during the tutorial; 0 stands still.
    virtual float TutorialStep() const;
};

/// Keeps the PhysicsEntity on its object stepping while the time scale is 0.
class CallPhysicsStep : public Component {
public:
    void OnStarted() override { pe = Get<PhysicsEntity>(); }
    void OnFrame() override;

private:
    Handle<PhysicsEntity> pe;
};

/// Moves a decoration once a frame.
class SuperSimplePhysics : public Component {
public:
    Vec2 velocity{0};
    /// Added to the velocity every frame.
    Vec2 acceleration{0};

    void OnFrame() override;
};

}  // namespace rune
