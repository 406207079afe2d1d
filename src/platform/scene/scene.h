#pragma once

#include "platform/scene/object.h"

namespace rune {

/// Owns every object and calls the hooks of their components. Engine::Frame sets the order.
class Scene {
public:
    static void Register(std::string_view name, Template build);
    /// At the end of the frame, replaces every top-level object that is not kept by one object
    /// made from the named template.
    static void Load(std::string_view name);
    /// Lets the object, with the whole tree that it hangs in, outlive a Load.
    static void Keep(Object& object);

    static const std::vector<Object*>& Roots();
    /// The first object of that name, switched on or not, or null.
    static Object* Find(std::string_view name);
    static int ObjectCount();

    static void StartPending();
    /// Calls OnPhysicsStep and then `simulate`, noting what they move so that it is drawn smoothly.
    static void Step(void (*simulate)());
    static void Frame();
    static void FrameEnd();
    /// Carries out Destroy and Load.
    static void ApplyPending();
    static void NotifyQuit();
    /// Destroys everything now, kept or not.
    static void Clear();

private:
    friend class Object;
    friend class Component;
    friend Object& Instantiate(const Template&, Object*);
    friend Object& Instantiate(const Template&, Object*, Vec2);

    static Object& Create(Object* parent, const Template& build);
    static void Relink(Object& object, Object* newParent);
    static void Doom(Object& object);
    /// Brings a tree in line with its switches, calling whatever hooks that takes.
    static void Refresh(Object& object);
    static void CollectChanges(Object& object, std::vector<Component*>& changed);
    static void CallCreated(Component& component);
    static void CallSwitched(Component& component);
    static void CallRunning(const std::vector<Component*>& components, void (Component::*hook)());
    static void DestroyDoomed();
    static void CallRemoved(Object& object);
    static void Free(Object& object);
};

}  // namespace rune
