/*
 * Fits a picture's shape into a window and maps window points onto it.
 */
#include "platform/window/picture_fit.h"

#include <algorithm>
#include <cmath>

namespace rune {

Vec2 PictureFor(Vec2 window, float widest) {
    if (widest <= 0 || window.x <= window.y * widest) return window;
    // A 1000 by 500 window with `widest` 1.5 gives 750 by 500.
    return {std::max(1.f, std::round(window.y * widest)), window.y};
}

Rect Letterbox(Vec2 outer, Vec2 picture) {
    const Vec2 room = outer / picture;
    return Rect::Around(outer / 2.f, picture * std::min(room.x, room.y));
}

Vec2 WindowToViewport(Vec2 point, Vec2 window, Vec2 picture) {
    const Rect shown = Letterbox(window, picture);
    const Vec2 share = (point - shown.min) / shown.Size();
    // Window y grows downwards, viewport y upwards.
    return {share.x, 1 - share.y};
}

}  // namespace rune
