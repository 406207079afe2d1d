#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/transform.h"
#include "platform/scene/handle.h"

namespace rune {

class Component;
class Object;

/// Builds an object: adds its components and children and sets their fields. No hook runs until
/// it has returned.
using Template = std::function<void(Object&)>;

/// A node of the scene: a place, the components that act there, and children that move with it.
/// The scene owns every object; make one with Instantiate.
class Object final : public Tracked {
public:
    /// From the anchor, in the parent's units. For interface objects, the anchored position.
    Vec2 localPosition{0};
    /// Degrees anticlockwise.
    float localRotation = 0;
    Vec2 localScale{1};
    /// Fades everything drawn here and below.
    float opacity = 1;

    /// The point of the parent's rectangle that this hangs from: (0, 0) is its bottom left.
    Vec2 anchor{0.5f};
    /// The rectangle centred on the object, which interface components fill and take presses in.
    Vec2 size{0};
    /// The share of the parent's size that is added to `size`: (1, 1) fills the parent.
    Vec2 stretch{0};

    std::string name;

    ~Object();

    /// On a live object the new component's first hooks run at once, before you can set fields.
    template <class T, class... Args>
    T& Add(Args&&... args);
    /// The first component that is a T, or null.
    template <class T>
    T* Get() const;
    /// Get, here or else anywhere below.
    template <class T>
    T* GetInChildren() const;
    /// Get, here or else anywhere above.
    template <class T>
    T* GetInParents() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    Object& AddChild(std::string_view name, Vec2 localPosition = {0, 0});
    /// A child made by `build`, which finds `localPosition` already set.
    Object& AddChild(const Template& build, Vec2 localPosition = {0, 0});
    /// Null at the top level.
    Object* Parent() const { return parent; }
    /// Moves to the end of the new parent's children, or to the top level for null.
    void SetParent(Object* newParent, bool keepWorldPlacement = true);
    const std::vector<Object*>& Children() const { return children; }
    /// The first object of that name here or below, or null.
    Object* Find(std::string_view wanted);

    /// The switch of this object alone.
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on, as is everything above it.
    bool IsActive() const { return active; }
    void SetActive(bool on);

    /// Takes effect, children included, at the end of the frame.
    void Destroy();
    /// True from Destroy, on this or an ancestor, to the end of the frame.
    bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }

    /// In the world.
    Vec2 Position() const;
    void SetPosition(Vec2 world);
    void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    float Rotation() const { return localRotation + (parent ? parent->Rotation() : 0); }
    Transform ToWorld() const;
    /// To the parent's space, as drawn: held back to where it is between two physics steps.
    Transform ToParentAsDrawn() const;

    Vec2 Size() const;
    Rect LocalRect() const { return Rect::Around({0, 0}, Size()); }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

private:
    friend class Scene;

    Object() = default;
    void Attach(std::unique_ptr<Component> component);
    Vec2 AnchorPoint() const;

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    /// What the last physics step did to the position and the rotation.
    Vec2 stepMove{0};
    float stepTurn = 0;
    bool activeSelf = true;
    bool active = false;
    bool heldOff = false;  ///< While it is being built, or taken down.
    bool doomed = false;
    bool kept = false;
};

/// Behaviour attached to an object. Override the hooks that you need.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Once, when the template has set the fields, or on first being switched on.
    virtual void OnCreated() {}
    /// Each time it is switched on, the first included.
    virtual void OnActivated() {}
    /// Once, before its first step or frame: by now its creator has set what it wanted to.
    virtual void OnStarted() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After every OnFrame and the tweens.
    virtual void OnFrameEnd() {}
    virtual void OnDeactivated() {}
    /// Everything destroyed with it can still be reached.
    virtual void OnRemoved() {}
    virtual void OnAppQuit() {}

    /// From a HitArea on the same object.
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
    /// From a Collider on the same object.
    virtual void OnImpact(Object& /*other*/) {}

    Object& GetObject() const { return *object; }
    /// Lets a component stand for its object, as in `Tween::After(*this, ...)`.
    operator Object&() const { return *object; }

    template <class T>
    T* Get() const {
        return object->Get<T>();
    }
    Vec2 Position() const { return object->Position(); }
    void SetPosition(Vec2 world) { object->SetPosition(world); }
    void DestroyObject() { object->Destroy(); }

    /// Switches this component alone, with OnActivated and OnDeactivated.
    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled; }
    /// Enabled, on an active object.
    bool IsActive() const { return active; }

private:
    friend class Object;
    friend class Scene;

    Object* object = nullptr;
    bool enabled = true;
    bool created = false;
    bool creating = false;  ///< While its OnCreated runs.
    bool active = false;
    bool started = false;
    bool removed = false;
    bool usesStep = false;
    bool usesFrame = false;
    bool usesFrameEnd = false;
};

/// Makes an object from `build`, below `parent` or at the top level, and runs its first hooks.
Object& Instantiate(const Template& build, Object* parent = nullptr);
/// The same, moved to a position in the world before any hook runs.
Object& Instantiate(const Template& build, Object* parent, Vec2 position);

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *owned;

    // A hook that T only inherits from Component is empty, and is never called.
    using EmptyHook = void (Component::*)();
    Component& base = added;
    base.usesStep = !std::same_as<decltype(&T::OnPhysicsStep), EmptyHook>;
    base.usesFrame = !std::same_as<decltype(&T::OnFrame), EmptyHook>;
    base.usesFrameEnd = !std::same_as<decltype(&T::OnFrameEnd), EmptyHook>;

    Attach(std::move(owned));
    return added;
}

template <class T>
T* Object::Get() const {
    for (const auto& component : components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const Object* child : children) {
        if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Object::GetInParents() const {
    if (T* found = Get<T>()) return found;
    return parent ? parent->GetInParents<T>() : nullptr;
}

}  // namespace rune
