#pragma once

#include "platform/core/math.h"

namespace rune {

/// An affine map of the plane: where its two axes and its origin end up.
struct Transform {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Transform From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2(1, 0) : Direction(degrees);
        return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
    }

    Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y,
                (*this)(inner.origin)};
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }

    /// The point that maps to `point`; the origin if everything is squashed flat.
    Vec2 Inverse(Vec2 point) const {
        const float determinant = Determinant();
        if (determinant == 0) return Vec2(0);
        const Vec2 d = point - origin;
        return Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / determinant;
    }

    /// The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around((*this)(rect.Center()),
                            {std::abs(x.x) * size.x + std::abs(y.x) * size.y,
                             std::abs(x.y) * size.x + std::abs(y.y) * size.y});
    }
};

}  // namespace rune
