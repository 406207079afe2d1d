#pragma once

#include "platform/graphics/graphic.h"
#include "platform/graphics/sprite_library.h"

namespace rune {

/// Shows a sprite, in the world or in the interface.
class SpriteRenderer : public Graphic {
public:
    enum class Fit {
        Natural,  ///< At its own size, with its pivot on the object.
        Stretch,  ///< Over the object's rectangle; nine-slice borders keep their size.
        Contain,  ///< As large as fits the object's rectangle, in its middle.
    };

    /// Null shows nothing.
    const Sprite* sprite = nullptr;
    Fit fit = Fit::Natural;
    bool flipX = false;
    bool flipY = false;
    Blend blend = Blend::Normal;

    /// What it covers in the world.
    Rect Bounds() const;
    void Draw(Painter& painter, const Transform& toWorld, Color tint) const override;

private:
    Rect LocalRect() const;
    Transform Flip() const;
};

/// Fills its object's rectangle with its colour: shades, flashes and covers.
class SolidFill : public Graphic {
public:
    Blend blend = Blend::Normal;

    void Draw(Painter& painter, const Transform& toWorld, Color tint) const override;
};

/// A slice of a disc, such as the wedge of a dial. Degrees clockwise from straight up.
class Wedge : public Graphic {
public:
    float radius = 10;
    float from = 0;
    float sweep = 90;

    void Draw(Painter& painter, const Transform& toWorld, Color tint) const override;
};

}  // namespace rune
