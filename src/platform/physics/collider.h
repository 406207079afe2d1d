#pragma once

#include "platform/scene/object.h"

class b2Body;

namespace rune {

/// A solid box or circle that stays where its object is put. Rigid bodies bounce off it, and the
/// components of both objects get OnImpact when they first touch.
class Collider : public Component {
public:
    /// The box, unless `radius` is above 0. These three may be changed at any time.
    Vec2 size{10};
    float radius = 0;
    Vec2 offset{0};

    float friction = 0.5f;
    float bounciness = 0;
    /// Reports impacts, and lets bodies pass through.
    bool isTrigger = false;

    /// In the world.
    Rect Bounds() const;

    void OnActivated() override;
    void OnDeactivated() override;

    /// Advances every body by one fixed step.
    static void Simulate();

protected:
    virtual void BeforeStep();
    virtual void AfterStep() {}

    b2Body* body = nullptr;

private:
    struct Shape {
        Vec2 size{0}, offset{0};
        float radius = 0;
        bool operator==(const Shape&) const = default;
    };

    Shape ScaledShape() const;
    void Rebuild(const Shape& shape);
    virtual bool IsDynamic() const { return false; }

    Shape built;
};

/// A collider that falls and tumbles. Rigid bodies pass through each other. SetEnabled(false)
/// leaves the object where it is.
class RigidBody : public Collider {
public:
    /// World units a second squared.
    static inline Vec2 gravity{0, -600};

    Vec2 velocity{0};
    /// Degrees a second.
    float angularVelocity = 0;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 1;
    bool fixedRotation = false;

    /// Only here so that what the step moves is drawn smoothly.
    void OnPhysicsStep() override {}

private:
    void BeforeStep() override;
    void AfterStep() override;
    bool IsDynamic() const override { return true; }
};

}  // namespace rune
