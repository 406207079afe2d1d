#pragma once

#include "platform/core/math.h"

namespace rune {

/// The picture that a window of `window` pixels shows: the whole window, or its middle where the
/// window is wider than `widest` (width over height) allows. No limit when `widest` is 0.
Vec2 PictureFor(Vec2 window, float widest);
/// The largest rectangle of the picture's shape in the middle of `outer`.
Rect Letterbox(Vec2 outer, Vec2 picture);
/// A point of the window, in pixels from its top left, as a viewport position of the picture in it:
/// from (0, 0) at the picture's bottom left to (1, 1), and beyond outside it.
Vec2 WindowToViewport(Vec2 point, Vec2 window, Vec2 picture);

}  // namespace rune
