#pragma once

#include "platform/scene/object.h"

namespace rune {

/// The height of the floor in the world, whose origin is the middle of the reference view.
inline constexpr float FLOOR_Y = -225;
/// The size of that view, in world units.
inline constexpr Vec2 REFERENCE_VIEW{320, 570};

/// Fits the reference view to the screen, once, and publishes what is then in view. A taller screen
/// shows more below; a wider one more at both sides.
class GameCamera : public Component {
public:
    static constexpr float NOTCH_SIZE = 27;

    static inline Vec2 worldCameraTopRight = REFERENCE_VIEW / 2.f;
    static inline Vec2 worldCameraBottomLeft = REFERENCE_VIEW / -2.f;
    static inline float width = REFERENCE_VIEW.x;
    static inline float height = REFERENCE_VIEW.y;
    static inline Vec2 originalPosition{0};
    /// How far the world's origin is from the middle of the viewport.
    static inline Vec2 cameraOffsetPosition{0};
    /// The camera's y.
    static inline float delta = 0;

    static bool IsOnScreen(Vec2 pos);
    /// More than `margin` beyond any edge.
    static bool IsFarOffScreen(Vec2 pos, float margin);
    /// Where the pointer is in the world, unmoved by a shaking camera.
    static Vec2 PointerPosition();

    void SetCameraSize();
    static float GetDelta();
    static float GetNewSize();
    static void GetWorldCameraCoordinates();

    void OnStarted() override;
};

}  // namespace rune
