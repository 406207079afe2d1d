/*
 * Draws sprites, plain rectangles and disc slices through the Painter. SpriteRenderer picks a
 * local rectangle by its fit, applies the flip before the object's transform, and sends one quad,
 * or up to nine when stretched.
 */
#include "platform/graphics/sprite_renderer.h"

#include <algorithm>
#include <array>

#include "platform/graphics/painter.h"

namespace rune {
namespace {

/// Where the three slices of one axis begin and end, on screen and in the texture.
struct Slices {
    std::array<float, 4> at, uv;
};

// Only the screen side shrinks; the texture side keeps the whole border. Borders of 3 on a sprite
// 8 wide, drawn 10 wide, give -5, -2, 2, 5 on screen and 0, 0.375, 0.625, 1 in a full texture.
Slices Slice(float half, float first, float last, float natural, float uvFrom, float uvTo,
             float shrink) {
    const float uvPerUnit = (uvTo - uvFrom) / natural;
    return {{-half, -half + first * shrink, half - last * shrink, half},
            {uvFrom, uvFrom + first * uvPerUnit, uvTo - last * uvPerUnit, uvTo}};
}

void DrawSliced(Painter& painter, const Sprite& sprite, const Transform& toWorld, Vec2 size,
                Color tint, Blend blend) {
    // Corners that do not fit shrink together, and so stay round.
    const Vec2 borders{sprite.left + sprite.right, sprite.top + sprite.bottom};
    // One factor serves both axes, so corners keep their proportions. Borders 3 + 3 in a width of
    // 4 give 2/3, which leaves the middle slice empty, to be skipped below.
    const float shrink = 1 / std::max({1.f, borders.x / size.x, borders.y / size.y});
    const Vec2 natural = sprite.bounds.Size();
    const Rect& uv = sprite.uv;
    const Slices x =
        Slice(size.x / 2, sprite.left, sprite.right, natural.x, uv.min.x, uv.max.x, shrink);
    // Rows run from the bottom up while v runs down, so the uv ends are swapped here and again in
    // each part.
    const Slices y =
        Slice(size.y / 2, sprite.bottom, sprite.top, natural.y, uv.max.y, uv.min.y, shrink);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect rect{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            if (rect.Size().x <= 0 || rect.Size().y <= 0) continue;
            const Rect part{{x.uv[column], y.uv[row + 1]}, {x.uv[column + 1], y.uv[row]}};
            painter.DrawQuad(*sprite.page, part, toWorld, rect, tint, blend);
        }
    }
}

}  // namespace

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    if (fit == Fit::Natural) return sprite->bounds;
    if (fit == Fit::Stretch) return GetObject().LocalRect();
    const Vec2 room = GetObject().Size() / sprite->bounds.Size();
    // A sprite of 20 by 20 in a room of 100 by 50 grows by the smaller ratio, 2.5, to 50 by 50.
    return Rect::Around({0, 0}, sprite->bounds.Size() * std::min(room.x, room.y));
}

Transform SpriteRenderer::Flip() const {
    return {{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
}

Rect SpriteRenderer::Bounds() const {
    return (GetObject().ToWorld() * Flip()).Bounds(LocalRect());
}

void SpriteRenderer::Draw(Painter& painter, const Transform& toWorld, Color tint) const {
    const Rect rect = LocalRect();
    // Also turns away a null sprite, whose rectangle is empty, before it is dereferenced. The
    // negated test refuses NaN sizes too.
    if (!(rect.Size().x > 0 && rect.Size().y > 0)) return;
    if (fit == Fit::Stretch) {
        DrawSliced(painter, *sprite, toWorld * Flip(), rect.Size(), tint, blend);
    } else {
        painter.DrawQuad(*sprite->page, sprite->uv, toWorld * Flip(), rect, tint, blend);
    }
}

void SolidFill::Draw(Painter& painter, const Transform& toWorld, Color tint) const {
    painter.FillRect(toWorld, GetObject().LocalRect(), tint, blend);
}

void Wedge::Draw(Painter& painter, const Transform& toWorld, Color tint) const {
    constexpr int SIDES = 48;
    // The centre, then 49 rim points for 48 sides.
    std::array<Painter::Corner, SIDES + 2> fan{{{toWorld.origin, tint}}};
    for (int i = 0; i <= SIDES; ++i) {
        const float angle = from + sweep * static_cast<float>(i) / SIDES;
        // Direction counts anticlockwise from the right, so 0 becomes 90, straight up, and 90
        // becomes 0.
        fan[i + 1] = {toWorld(Direction(90 - angle) * radius), tint};
    }
    painter.FillFan(fan, Blend::Normal);
}

}  // namespace rune
