/*
 * Works out where objects stand and hands changes to the tree or to what is active over to Scene.
 * Placement is not cached: positions, sizes and transforms are computed up through the parents on
 * each call, so a changed field counts at once. Setters for activity write their flag first and
 * then call Scene::Refresh, which acts on it.
 */
#include "platform/scene/object.h"

#include "platform/core/time.h"
#include "platform/scene/scene.h"

namespace rune {

Object::~Object() = default;

void Object::Attach(std::unique_ptr<Component> component) {
    // Set before Refresh, since the hooks that may run there reach their object through it.
    component->object = this;
    components.push_back(std::move(component));
    if (active) Scene::Refresh(*this);
}

Object& Object::AddChild(std::string_view childName, Vec2 position) {
    return AddChild([&](Object& child) { child.name = childName; }, position);
}

Object& Object::AddChild(const Template& build, Vec2 position) {
    return Scene::Create(this, [&](Object& child) {
        child.localPosition = position;
        build(child);
    });
}

// The old placement has to be read before Relink. Rotation is put right before the scale is
// measured, because under an unevenly scaled parent the axis lengths depend on the angle. An axis
// of length 2 that became 4 halves its local scale.
void Object::SetParent(Object* newParent, bool keepWorldPlacement) {
    const Transform before = ToWorld();
    const float rotation = Rotation();
    Scene::Relink(*this, newParent);
    if (keepWorldPlacement) {
        SetPosition(before.origin);
        localRotation += rotation - Rotation();
        const Transform after = ToWorld();
        if (after.Determinant() != 0) {
            localScale *=
                Vec2(Length(before.x) / Length(after.x), Length(before.y) / Length(after.y));
        }
    }
    Scene::Refresh(*this);
}

// Depth first: a child's whole subtree is searched before its next sibling.
Object* Object::Find(std::string_view wanted) {
    if (name == wanted) return this;
    for (Object* child : children) {
        if (Object* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

void Object::SetActive(bool on) {
    if (activeSelf == on) return;
    activeSelf = on;
    Scene::Refresh(*this);
}

void Object::Destroy() {
    if (doomed) return;
    doomed = true;
    Scene::Doom(*this);
}

Vec2 Object::AnchorPoint() const {
    if (!parent || anchor == Vec2(0.5f)) return Vec2(0);
    // Measured from the parent's centre: anchor (0, 0) in a parent of 200 by 100 gives (-100,
    // -50).
    return (anchor - 0.5f) * parent->Size();
}

Vec2 Object::Size() const {
    if (!parent || stretch == Vec2(0)) return size;
    // A negative size leaves a margin: -20 with a stretch of 1 in a parent 200 wide gives 180.
    return size + stretch * parent->Size();
}

Vec2 Object::Position() const {
    return parent ? parent->ToWorld()(AnchorPoint() + localPosition) : localPosition;
}

void Object::SetPosition(Vec2 world) {
    localPosition = parent ? parent->ToWorld().Inverse(world) - AnchorPoint() : world;
}

Transform Object::ToWorld() const {
    const auto local = Transform::From(AnchorPoint() + localPosition, localRotation, localScale);
    return parent ? parent->ToWorld() * local : local;
}

Transform Object::ToParentAsDrawn() const {
    // At a step fraction of 0.25 the lag is 0.75, so a step that moved 8 units is drawn 6 units
    // back.
    const float lag = 1 - Time::StepFraction();
    return Transform::From(AnchorPoint() + localPosition - stepMove * lag,
                           localRotation - stepTurn * lag, localScale);
}

void Component::SetEnabled(bool on) {
    if (enabled == on) return;
    enabled = on;
    Scene::Refresh(*object);
}

Object& Instantiate(const Template& build, Object* parent) {
    return Scene::Create(parent, build);
}

Object& Instantiate(const Template& build, Object* parent, Vec2 position) {
    return Scene::Create(parent, [&](Object& object) {
        build(object);
        // Comes after `build`, which may set the anchor that SetPosition takes into account.
        object.SetPosition(position);
    });
}

}  // namespace rune
