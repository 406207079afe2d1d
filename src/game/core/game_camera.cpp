/*
 * Sizes the camera to hold the reference view and publishes the visible area as shared statics.
 * OnStarted resizes first and measures second; in the other order the published edges would
 * describe the old view.
 */
#include "game/core/game_camera.h"

#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/input/pointer.h"

namespace rune {

bool GameCamera::IsOnScreen(Vec2 pos) {
    return pos.x > worldCameraBottomLeft.x && pos.x < worldCameraTopRight.x &&
           pos.y > worldCameraBottomLeft.y && pos.y < worldCameraTopRight.y;
}

bool GameCamera::IsFarOffScreen(Vec2 pos, float margin) {
    return !Rect{worldCameraBottomLeft - margin, worldCameraTopRight + margin}.Contains(pos);
}

Vec2 GameCamera::PointerPosition() {
    return Vec2(width, height) * (Pointer::Viewport() - cameraOffsetPosition - 0.5f);
}

void GameCamera::SetCameraSize() {
    Get<Camera>()->orthographicSize = GetNewSize();
    originalPosition = {0, GetDelta()};
    SetPosition(originalPosition);
}

float GameCamera::GetDelta() {
    // Lowers the camera by the extra half height, less the notch if there is room. On a screen
    // twice as tall as wide, 285 - 320 is -35, and adding 27 leaves -8.
    delta = REFERENCE_VIEW.y / 2 - GetNewSize();
    if (delta < -NOTCH_SIZE) delta += NOTCH_SIZE;
    return delta;
}

// Half the view's height, as an orthographic size is. A ratio of 2 needs 640 units to keep 320
// across, so it returns 320; wider screens return 285.
float GameCamera::GetNewSize() {
    const float ratio = Screen::Size().y / Screen::Size().x;
    return std::max(REFERENCE_VIEW.y, ratio * REFERENCE_VIEW.x) / 2;
}

void GameCamera::GetWorldCameraCoordinates() {
    const Rect view = Camera::View();
    worldCameraTopRight = view.max;
    worldCameraBottomLeft = view.min;
    width = view.Size().x;
    height = view.Size().y;
    cameraOffsetPosition = Camera::WorldToViewport({0, 0}) - 0.5f;
}

void GameCamera::OnStarted() {
    SetCameraSize();
    GetWorldCameraCoordinates();
}

}  // namespace rune
