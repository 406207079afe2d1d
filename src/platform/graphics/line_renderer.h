#pragma once

#include "platform/graphics/graphic.h"

namespace rune {

/// A smooth line with round ends and joints, painted with one pen after another.
class LineRenderer : public Graphic {
public:
    struct Pen {
        float width = 2;
        Color color;
        /// Multiplied by the renderer's colour. Its alpha counts either way.
        bool tinted = true;
        /// Fades away from the middle of the line to its edge.
        bool glow = false;
        Blend blend = Blend::Normal;
    };

    std::vector<Pen> pens{Pen{}};
    std::vector<Vec2> points;
    /// Otherwise the points are in the object's own space.
    bool inWorldSpace = true;
    /// The line grows from a point to its full width over this length.
    float taper = 0;

    void Draw(Painter& painter, const Transform& toWorld, Color tint) const override;
};

}  // namespace rune
