/*
 * Keeps a Box2D body for each active collider and carries placement and speed between it and the
 * object. In Simulate, every collider first brings its body in line with its object, then the
 * world steps, then rigid bodies write the result back. Only after that do the impacts gathered
 * during the step go out as OnImpact. Bodies are made in the first step after activation, so
 * `body` is null until then.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "platform/core/time.h"

namespace rune {
namespace {

/// Box2D is tuned for bodies of about a metre.
constexpr float UNITS_PER_METRE = 32;
// The least radius and half extent, in world units: a box of size 0 still becomes 1 unit thick,
// since Box2D needs a shape with some area.
constexpr float THINNEST = 0.5f;
constexpr int VELOCITY_ITERATIONS = 6;
constexpr int POSITION_ITERATIONS = 2;
/// Members of a negative group never collide with each other.
constexpr int RIGID_BODY_GROUP = -1;

b2Vec2 ToMetres(Vec2 units) {
    return {units.x / UNITS_PER_METRE, units.y / UNITS_PER_METRE};
}

Vec2 ToUnits(b2Vec2 metres) {
    return Vec2(metres.x, metres.y) * UNITS_PER_METRE;
}

/// Box2D's world, and the impacts of a step: hooks may not run while it is stepping.
struct Simulation : b2ContactListener {
    Simulation() { world.SetContactListener(this); }

    void BeginContact(b2Contact* contact) override {
        impacts.emplace_back(OwnerOf(contact->GetFixtureA()), OwnerOf(contact->GetFixtureB()));
    }

    static Object* OwnerOf(b2Fixture* fixture) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): how Box2D keeps user data.
        return reinterpret_cast<Object*>(fixture->GetUserData().pointer);
    }

    b2World world{{0, 0}};
    std::vector<std::pair<Object*, Object*>> impacts;
};

std::vector<Collider*> colliders;
/// Lives only while there are colliders, so no game inherits the last one's internal order.
std::unique_ptr<Simulation> simulation;

void SendImpact(const Object& to, Object& other) {
    for (std::size_t i = 0; i < to.Components().size(); ++i) {
        if (to.Components()[i]->IsActive()) to.Components()[i]->OnImpact(other);
    }
}

}  // namespace

Rect Collider::Bounds() const {
    return GetObject().ToWorld().Bounds(Rect::Around(offset, radius > 0 ? Vec2(2 * radius) : size));
}

void Collider::OnActivated() {
    colliders.push_back(this);
}

// `body` is only ever set while a simulation exists, so it can be destroyed through it. This has
// to come before the reset, which takes the whole world away with the last collider.
void Collider::OnDeactivated() {
    if (body) simulation->world.DestroyBody(body);
    body = nullptr;
    std::erase(colliders, this);
    if (colliders.empty()) simulation.reset();
}

Collider::Shape Collider::ScaledShape() const {
    const Transform toWorld = GetObject().ToWorld();
    const Vec2 scale{Length(toWorld.x), Length(toWorld.y)};
    // Rounded, or the noise of a turning transform would rebuild the body at every step.
    const Vec2 steady = Vec2(std::round(scale.x * 64), std::round(scale.y * 64)) / 64.f;
    // Box2D has no ellipses, so a circle follows the x scale alone. With the rounding, a scale of
    // 1.004 gives 64 / 64 = 1 and leaves the shape as it was.
    return {size * steady, offset * steady, radius * steady.x};
}

// The new body starts unrotated and at rest; the BeforeStep methods then give it its angle and
// speeds again. Friction, bounciness and isTrigger are read only here, so a change to them waits
// for the next rebuild.
void Collider::Rebuild(const Shape& shape) {
    if (body) simulation->world.DestroyBody(body);
    built = shape;

    b2BodyDef definition;
    definition.type = IsDynamic() ? b2_dynamicBody : b2_staticBody;
    definition.position = ToMetres(Position());
    body = simulation->world.CreateBody(&definition);

    b2CircleShape circle;
    circle.m_radius = std::max(shape.radius, THINNEST) / UNITS_PER_METRE;
    circle.m_p = ToMetres(shape.offset);
    b2PolygonShape box;
    const b2Vec2 half = b2Max(ToMetres(shape.size / 2.f), ToMetres(Vec2(THINNEST)));
    box.SetAsBox(half.x, half.y, circle.m_p, 0);

    b2FixtureDef fixture;
    fixture.shape = radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
    fixture.density = 1;
    fixture.friction = friction;
    fixture.restitution = bounciness;
    fixture.isSensor = isTrigger;
    fixture.filter.groupIndex = IsDynamic() ? RIGID_BODY_GROUP : 0;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&GetObject());
    // Box2D clones the shape, so the local circle and box may go out of scope.
    body->CreateFixture(&fixture);
}

void Collider::BeforeStep() {
    const Shape shape = ScaledShape();
    if (!body || shape != built) Rebuild(shape);

    const b2Vec2 position = ToMetres(Position());
    const float angle = Radians(GetObject().Rotation());
    // AfterStep's own result comes back here with rounding noise. The tolerance ignores that, and
    // only an object moved by something else displaces and wakes its body.
    if (b2Distance(position, body->GetPosition()) > b2_linearSlop ||
        std::abs(angle - body->GetAngle()) > b2_angularSlop) {
        body->SetTransform(position, angle);
        body->SetAwake(true);
    }
}

void Collider::Simulate() {
    if (colliders.empty()) return;
    if (!simulation) simulation = std::make_unique<Simulation>();

    for (Collider* collider : colliders) collider->BeforeStep();
    simulation->world.SetGravity(ToMetres(RigidBody::gravity));
    simulation->world.Step(Time::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    for (Collider* collider : colliders) collider->AfterStep();

    if (simulation->impacts.empty()) return;
    // Moved out of the simulation first, because a hook may deactivate the last collider and
    // destroy the simulation along with its list.
    for (auto [a, b] : std::vector(std::move(simulation->impacts))) {
        SendImpact(*a, *b);
        SendImpact(*b, *a);
    }
}

void RigidBody::BeforeStep() {
    Collider::BeforeStep();
    body->SetFixedRotation(fixedRotation);
    body->SetGravityScale(gravityScale);
    body->SetLinearDamping(linearDamping);
    body->SetAngularDamping(angularDamping);
    // Setting a speed wakes the body, so only a real change is passed on.
    if (velocity != ToUnits(body->GetLinearVelocity())) body->SetLinearVelocity(ToMetres(velocity));
    // AfterStep stored exactly this conversion, so the two differ only if the field was written or
    // the body was changed since.
    if (angularVelocity != Degrees(body->GetAngularVelocity())) {
        body->SetAngularVelocity(Radians(angularVelocity));
    }
}

void RigidBody::AfterStep() {
    Object& object = GetObject();
    object.SetPosition(ToUnits(body->GetPosition()));
    // Rotation() includes the ancestors, so the difference is added to the local angle. With the
    // parent at 30, local 10 and the body at 50, local becomes 20.
    object.localRotation += Degrees(body->GetAngle()) - object.Rotation();
    velocity = ToUnits(body->GetLinearVelocity());
    angularVelocity = Degrees(body->GetAngularVelocity());
}

}  // namespace rune
