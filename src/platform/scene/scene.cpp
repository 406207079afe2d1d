/*
 * Keeps the tree of objects in one file-wide State and drives the hooks of their components.
 * Refresh compares a tree with its switches, gathers the components that are out of line, and only
 * then calls their hooks. A component joins the per-hook lists when it is created, and Step, Frame
 * and FrameEnd run it from there once StartPending has started it. Destroying and loading are only
 * noted when asked for, and ApplyPending carries them out later.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "platform/core/time.h"

namespace rune {
namespace {

/// A step that moves something further than this has put it somewhere else: nothing to smooth.
constexpr float TELEPORT_DISTANCE = 64;
/// How far down a list memory is asked for, since a large scene does not fit the cache.
constexpr std::size_t LOOK_AHEAD = 16;

struct StepStart {
    Object* object;
    Vec2 position;
    float rotation;
};

// Objects are freed only between hooks, so plain pointers are safe within a frame. The lists only
// grow while hooks run, and are walked by index.
struct State {
    std::vector<Object*> roots;
    std::vector<Component*> stepping, framing, ending;
    std::vector<Handle<Component>> starting;
    std::vector<Object*> doomed;
    std::vector<StepStart> stepStarts;
    std::map<std::string, Template, std::less<>> scenes;
    // Points into `scenes`, whose entries stay put as others are added. Registering the name again
    // before the load is carried out changes what gets built.
    const Template* nextScene = nullptr;
    int objectCount = 0;
};

State state;

void ForEachComponent(Object& object, const auto& visit) {
    for (std::size_t i = 0; i < object.Components().size(); ++i) visit(*object.Components()[i]);
    // A copy, since a hook may move children elsewhere.
    for (Object* child : std::vector(object.Children())) {
        if (child->Parent() == &object) ForEachComponent(*child, visit);
    }
}

}  // namespace

void Scene::Register(std::string_view name, Template build) {
    state.scenes[std::string(name)] = std::move(build);
}

void Scene::Load(std::string_view name) {
    const auto found = state.scenes.find(name);
    if (found == state.scenes.end()) throw std::logic_error("no scene called " + std::string(name));
    state.nextScene = &found->second;
}

void Scene::Keep(Object& object) {
    if (object.parent) return Keep(*object.parent);
    object.kept = true;
}

const std::vector<Object*>& Scene::Roots() {
    return state.roots;
}

Object* Scene::Find(std::string_view name) {
    for (Object* root : state.roots) {
        if (Object* found = root->Find(name)) return found;
    }
    return nullptr;
}

int Scene::ObjectCount() {
    return state.objectCount;
}

Object& Scene::Create(Object* parent, const Template& build) {
    Object& object = *new Object;
    ++state.objectCount;
    object.parent = parent;
    (parent ? parent->children : state.roots).push_back(&object);

    // While held off, the object counts as inactive, so a Refresh during `build` calls no hooks on
    // a half-built tree.
    object.heldOff = true;
    build(object);
    object.heldOff = false;
    // Under an inactive parent nothing is due yet: CollectChanges comes down to this object when
    // the parent is switched on.
    if (!parent || parent->active) Refresh(object);
    return object;
}

void Scene::Relink(Object& object, Object* newParent) {
    std::erase(object.parent ? object.parent->children : state.roots, &object);
    object.parent = newParent;
    (newParent ? newParent->children : state.roots).push_back(&object);
}

void Scene::Doom(Object& object) {
    state.doomed.push_back(&object);
}

void Scene::Refresh(Object& object) {
    std::vector<Component*> changed;
    CollectChanges(object, changed);
    // The whole tree is created before any of it is activated, so OnActivated can rely on it.
    for (Component* component : changed) CallCreated(*component);
    for (Component* component : changed) CallSwitched(*component);
}

void Scene::CollectChanges(Object& object, std::vector<Component*>& changed) {
    const bool wasActive = object.active;
    object.active =
        object.activeSelf && !object.heldOff && (!object.parent || object.parent->active);
    for (const auto& component : object.components) {
        // A disabled component of an active object is still created: its `active` already matches,
        // so only `unborn` puts it on the list.
        const bool unborn = object.active && !component->created;
        if (unborn || component->active != (object.active && component->enabled)) {
            changed.push_back(component.get());
        }
    }
    // Children depend on this object only through `active`, so an unchanged value ends the walk.
    if (object.active == wasActive) return;
    for (Object* child : object.children) CollectChanges(*child, changed);
}

// These two look again at the switches, as an earlier hook may have thrown them.
void Scene::CallCreated(Component& component) {
    if (component.created || !component.object->active) return;
    // Set before the hook, so that a Refresh from inside OnCreated cannot create it twice.
    component.created = true;
    // It stays in these lists while switched off. CallRunning passes over it, and DestroyDoomed
    // takes it out.
    if (component.usesStep) state.stepping.push_back(&component);
    if (component.usesFrame) state.framing.push_back(&component);
    if (component.usesFrameEnd) state.ending.push_back(&component);
    component.creating = true;
    component.OnCreated();
    component.creating = false;
}

void Scene::CallSwitched(Component& component) {
    if (component.creating) return;  // The Refresh that is creating it comes back to it.
    const bool on = component.created && component.enabled && component.object->active;
    if (component.active == on || component.removed) return;
    component.active = on;
    if (!on) return component.OnDeactivated();
    // Switched on, off and on again before StartPending, it is queued twice; the `started` test
    // there lets one entry through.
    if (!component.started) state.starting.emplace_back(component);
    component.OnActivated();
}

void Scene::StartPending() {
    // The size is read afresh, so what OnStarted switches on is started in the same call.
    for (std::size_t i = 0; i < state.starting.size(); ++i) {
        Component* component = state.starting[i];
        // One that is inactive now loses its place, but CallSwitched queues it again when it next
        // comes on.
        if (!component || !component->active || component->started) continue;
        component->started = true;
        component->OnStarted();
    }
    state.starting.clear();
}

void Scene::CallRunning(const std::vector<Component*>& components, void (Component::*hook)()) {
    // The count is taken once, so components created by these hooks wait for the next round.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        // The object is reached through its component, so the component is asked for earlier:
        // number 32 is fetched at i = 0, and its object pointer is read at i = 16.
        if (i + 2 * LOOK_AHEAD < count) {
            __builtin_prefetch(components[i + 2 * LOOK_AHEAD]);
            __builtin_prefetch(components[i + LOOK_AHEAD]->object);
        }
        Component& component = *components[i];
        if (component.active && component.started) (component.*hook)();
    }
}

void Scene::Step(void (*simulate)()) {
    state.stepStarts.clear();
    // An object with two stepping components is noted twice with the same start, so both entries
    // give the same result below.
    for (const Component* component : state.stepping) {
        Object& object = *component->object;
        state.stepStarts.push_back({&object, object.localPosition, object.localRotation});
    }
    CallRunning(state.stepping, &Component::OnPhysicsStep);
    simulate();
    for (const auto& [object, position, rotation] : state.stepStarts) {
        const Vec2 move = object->localPosition - position;
        object->stepMove = Length(move) < TELEPORT_DISTANCE ? move : Vec2(0);
        // Takes the short way round: from 350 to 10 degrees the difference is -340, which becomes
        // 20.
        object->stepTurn = std::remainder(object->localRotation - rotation, 360.f);
    }
}

void Scene::Frame() {
    CallRunning(state.framing, &Component::OnFrame);
}

void Scene::FrameEnd() {
    CallRunning(state.ending, &Component::OnFrameEnd);
}

void Scene::ApplyPending() {
    // Taken out first, so a Load called by the hooks below stays pending until the next call.
    const Template* next = std::exchange(state.nextScene, nullptr);
    if (next) {
        for (Object* root : state.roots) {
            if (!root->kept) root->Destroy();
        }
    }
    DestroyDoomed();
    if (next) {
        Time::MarkSceneLoaded();
        Create(nullptr, *next);
    }
}

void Scene::DestroyDoomed() {
    if (state.doomed.empty()) return;
    // The hooks may doom more. Nothing is freed until they have all run.
    for (std::size_t i = 0; i < state.doomed.size(); ++i) CallRemoved(*state.doomed[i]);

    // Free takes the children along, so an object under a doomed parent must leave the list or it
    // would be freed twice.
    std::erase_if(state.doomed, [](const Object* object) {
        return object->parent && object->parent->IsDoomed();
    });
    // These lists hold plain pointers, so they must let go before anything is freed.
    for (auto* list : {&state.stepping, &state.framing, &state.ending}) {
        std::erase_if(*list,
                      [](const Component* component) { return component->object->IsDoomed(); });
    }
    for (Object* object : state.doomed) {
        std::erase(object->parent ? object->parent->children : state.roots, object);
        Free(*object);
    }
    state.doomed.clear();
}

void Scene::CallRemoved(Object& object) {
    object.heldOff = true;  // Keeps it switched off, whatever the hooks try.
    // Switching off first gives active components their OnDeactivated before OnRemoved.
    Refresh(object);
    ForEachComponent(object, [](Component& component) {
        // An object doomed both by itself and through its parent can come here twice; the flag
        // keeps OnRemoved to one call.
        if (component.created && !std::exchange(component.removed, true)) component.OnRemoved();
    });
}

void Scene::Free(Object& object) {
    for (Object* child : object.children) Free(*child);
    --state.objectCount;
    delete &object;
}

void Scene::NotifyQuit() {
    for (std::size_t i = 0; i < state.roots.size(); ++i) {
        ForEachComponent(*state.roots[i], [](Component& component) {
            if (component.active) component.OnAppQuit();
        });
    }
}

void Scene::Clear() {
    state.nextScene = nullptr;
    // OnRemoved may create new top-level objects, so this repeats until none are left.
    while (!state.roots.empty()) {
        for (Object* root : state.roots) root->Destroy();
        DestroyDoomed();
    }
    state.starting.clear();
}

}  // namespace rune
