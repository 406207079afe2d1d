/*
 * Centres the canvas on the camera's view and scales its units to fit.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/graphics/camera.h"

namespace rune {

void Canvas::CoverScreen() {
    const Rect view = Camera::View();
    const Vec2 scales = view.Size() / referenceSize;
    const float scale = match < 0 ? std::min(scales.x, scales.y) : Lerp(scales.x, scales.y, match);

    Object& object = GetObject();
    object.localScale = Vec2(scale);
    // In canvas units, so that size times scale gives the view back.
    object.size = view.Size() / scale;
    object.SetPosition(view.Center());
}

}  // namespace rune
