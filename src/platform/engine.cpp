#include "platform/engine.h"

#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"

namespace rune::Engine {

void Frame() {
    Time::BeginFrame();
    Scene::StartPending();
    while (Time::TakeStep()) {
        Scene::Step([] {});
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
}

}  // namespace rune::Engine
