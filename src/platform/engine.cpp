/*
 * Advances the whole game by one frame, or clears it. Input is settled first, so that the physics
 * steps and the scene's frame work with the same keys and pointer. Tweens run after the scene's
 * frame and before its end.
 */
#include "platform/engine.h"

#include <utility>

#include "platform/core/time.h"
#include "platform/graphics/particle_system.h"
#include "platform/input/hit_area.h"
#include "platform/input/keyboard.h"
#include "platform/input/pointer.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

namespace rune::Engine {

void Frame() {
    Time::BeginFrame();
    // Keys gathered for the next frame become this frame's, and the next set starts empty.
    Keyboard::thisFrame = std::exchange(Keyboard::nextFrame, {});
    Pointer::BeginFrame();
    HitArea::Dispatch();
    Scene::StartPending();
    // At normal speed six frames take five steps, so some frames run none; a faster scale may run
    // several.
    while (Time::TakeStep()) {
        Scene::Step(Collider::Simulate);
        Scene::StartPending();
    }
    Scene::Frame();
    Tween::Update();
    Scene::FrameEnd();
    Scene::ApplyPending();
    // Otherwise what this frame created would be drawn once before it has set itself up.
    Scene::StartPending();
}

void Reset() {
    Scene::Clear();
    Tween::Clear();
    Time::Reset();
    ParticleSystem::Rewind();
    Pointer::Reset();
    Keyboard::thisFrame = Keyboard::nextFrame = {};
}

}  // namespace rune::Engine
