/*
 * Small components that fit canvases and rectangles to the screen, and relay calls to lists of
 * functions.
 */
#include "frontend/canvas_helpers.h"

#include "game/core/game_camera.h"
#include "platform/core/log.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace rune {

void SetCanvasScalingRight::Set() const {
    // Compares height over width, so a smaller ratio than the reference means a wider screen.
    const bool wide = Screen::Size().y / Screen::Size().x < REFERENCE_VIEW.y / REFERENCE_VIEW.x;
    Get<Canvas>()->match = wide ? 1 : 0;
}

void UISetElementSize::OnStarted() {
    // Copied only when this starts; later changes of the source's size are not followed.
    GetObject().size = copySizeFrom->Size();
    GetObject().localPosition = {0, -GameCamera::delta};
}

void CustomCallback::CallNoParamsCallback() const {
    Log("calling custom callback");
    for (const auto& call : noParamsCallback) call();
}

void CustomCallback::CallNoParamsCallback2() const {
    Log("calling custom callback2");
    for (const auto& call : noParamsCallback2) call();
}

void CustomCallback::OnStarted() {
    if (dontDestroyOnLoad) Scene::Keep(*this);
}

}  // namespace rune
