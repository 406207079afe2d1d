#pragma once

#include "platform/core/color.h"
#include "platform/scene/object.h"

namespace rune {

/// The picture's size in pixels, fixed at start-up. A window of another shape shows it letterboxed.
struct Screen {
    static inline int width = 640;
    static inline int height = 1140;
    /// Pixels at the top that a notch or a status bar may cover.
    static inline int unsafeTop = 0;

    static Vec2 Size() { return {width, height}; }
    /// In pixels from the bottom left.
    static Rect SafeArea() { return {{0, 0}, {width, height - unsafeTop}}; }
};

/// Shows the world around its object. The one most recently switched on is in use.
/// Viewport positions run from (0, 0) at the bottom left to (1, 1) at the top right.
class Camera : public Component {
public:
    static constexpr float DEFAULT_SIZE = 285;

    /// Half the height of the view, in world units.
    float orthographicSize = DEFAULT_SIZE;
    Color clearColor = BLACK;

    /// Null if there is none.
    static Camera* Main();
    /// The part of the world in view; with no camera, what a new one would show.
    static Rect View();
    static Vec2 ViewportToWorld(Vec2 viewport);
    static Vec2 WorldToViewport(Vec2 world);

    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace rune
