/*
 * Keeps the active cameras in the order they were switched on and converts between world and
 * viewport by the view of the last one. When that one goes, the one before it takes over.
 */
#include "platform/graphics/camera.h"

namespace rune {
namespace {

std::vector<Camera*> activeCameras;

}  // namespace

Camera* Camera::Main() {
    return activeCameras.empty() ? nullptr : activeCameras.back();
}

Rect Camera::View() {
    const Camera* main = Main();
    const float height = 2 * (main ? main->orthographicSize : DEFAULT_SIZE);
    const Vec2 screen = Screen::Size();
    // The height is fixed and the width follows the screen's shape: a size of 285 on 640 x 1140
    // pixels shows 320 x 570 units.
    return Rect::Around(main ? main->Position() : Vec2(0), {height * screen.x / screen.y, height});
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) {
    const Rect view = View();
    return view.min + viewport * view.Size();
}

Vec2 Camera::WorldToViewport(Vec2 world) {
    const Rect view = View();
    return (world - view.min) / view.Size();
}

void Camera::OnActivated() {
    activeCameras.push_back(this);
}

void Camera::OnDeactivated() {
    std::erase(activeCameras, this);
}

}  // namespace rune
