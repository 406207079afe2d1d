/*
 * Draws a line through a list of points, once with each pen. Draw first turns the points into
 * knots, with their places in the world and their tapered thickness. Each pen then paints the same
 * knots, either as solid strips with soft edges or as a trail of overlapping dabs.
 */
#include "platform/graphics/line_renderer.h"

#include <array>

#include "platform/graphics/painter.h"

namespace rune {
namespace {

constexpr int DISC_SIDES = 12;
constexpr float TAPERED_TIP = 0.3f;
/// A glow is a trail of soft dabs. This many overlap at any point of the line.
constexpr float DABS_PER_WIDTH = 6;

/// A point of the line and its share of the full width.
struct Knot {
    Vec2 at;
    float thickness;
};

// A fan around the center, shaded from inside to rim. The circle's 13 points are 30 degrees apart,
// and the last repeats the first to close it.
void Disc(Painter& painter, Vec2 center, float radius, Color inside, Color rim, Blend blend) {
    static const auto circle = [] {
        std::array<Vec2, DISC_SIDES + 1> points;
        for (int i = 0; i <= DISC_SIDES; ++i)
            points[i] = Direction(360.f * static_cast<float>(i) / DISC_SIDES);
        return points;
    }();
    std::array<Painter::Corner, DISC_SIDES + 2> fan{{{center, inside}}};
    for (int i = 0; i <= DISC_SIDES; ++i) fan[i + 1] = {center + circle[i] * radius, rim};
    painter.FillFan(fan, blend);
}

void PaintSolid(Painter& painter, std::span<const Knot> knots, float width, Color color,
                Blend blend) {
    // The edges fade out over one pixel, which is all the anti-aliasing that a line needs.
    const float pixel = 1 / painter.PixelsPerUnit();
    // Half the width less half a pixel, so that the fading edge straddles the true outline: a
    // width of 4 pixels gives a radius of 1.5, and the fade runs from there to 2.5.
    const auto radiusAt = [&](const Knot& knot) {
        return std::max(0.f, (width * knot.thickness - pixel) / 2);
    };
    const Color clear = color.WithAlpha(0);
    for (std::size_t i = 0; i < knots.size(); ++i) {
        const Knot& to = knots[i];
        // A disc at each knot rounds the ends and fills the gaps between strips at a bend.
        Disc(painter, to.at, radiusAt(to) + pixel / 4, color, color, blend);
        if (i == 0) continue;

        const Knot& from = knots[i - 1];
        // Draw drops repeated points, so the two knots differ and there is a direction to take.
        const Vec2 along = Normalized(to.at - from.at);
        // Each side gets a solid half from the middle line to the radius, then a strip one pixel
        // wide that fades to clear.
        for (const Vec2 side : {Vec2(-along.y, along.x), Vec2(along.y, -along.x)}) {
            const Vec2 a = from.at + side * radiusAt(from);
            const Vec2 b = to.at + side * radiusAt(to);
            const Painter::Corner core[]{{from.at, color}, {to.at, color}, {b, color}, {a, color}};
            const Painter::Corner edge[]{
                {a, color}, {b, color}, {b + side * pixel, clear}, {a + side * pixel, clear}};
            painter.FillFan(core, blend);
            painter.FillFan(edge, blend);
        }
    }
}

void PaintGlow(Painter& painter, std::span<const Knot> knots, float width, Color color,
               Blend blend) {
    // Dabs add up where they overlap, so each one has only 2.5 / 6, about 0.42, of the color's
    // alpha.
    const Color dab = color.WithAlpha(color.a * 2.5f / DABS_PER_WIDTH);
    // The distance from the current segment's start to the next dab. It carries over, so the
    // spacing stays even across bends: with dabs 1 apart, a segment of 2.5 gets them at 0, 1 and
    // 2, and the next segment starts at 0.5.
    float next = 0;
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const Knot& from = knots[i - 1];
        const Knot& to = knots[i];
        const float length = Distance(from.at, to.at);
        for (; next < length; next += width / DABS_PER_WIDTH) {
            const float t = next / length;
            Disc(painter, Lerp(from.at, to.at, t),
                 width / 2 * Lerp(from.thickness, to.thickness, t), dab, dab.WithAlpha(0), blend);
        }
        next -= length;
    }
}

}  // namespace

void LineRenderer::Draw(Painter& painter, const Transform& toWorld, Color tint) const {
    // Points in the world lag with their object between physics steps, so a rope stays tied.
    const Transform place =
        inWorldSpace ? Transform{.origin = toWorld.origin - Position()} : toWorld;

    // Kept between calls to reuse its memory, so two lines cannot be drawn at the same time.
    static std::vector<Knot> knots;
    knots.clear();
    float travelled = 0;
    for (const Vec2 point : points) {
        const Vec2 at = place(point);
        if (!knots.empty() && at == knots.back().at) continue;
        if (!knots.empty()) travelled += Distance(knots.back().at, at);
        // Thickens from the tip at the first point: with a taper of 10, a point 5 along gets 0.3 +
        // 0.7 x 0.5 = 0.65. A taper of 0 gives full width at once and is never divided by.
        knots.push_back({at, travelled < taper ? Lerp(TAPERED_TIP, 1.f, travelled / taper) : 1});
    }

    for (const Pen& pen : pens) {
        // Refuses NaN as well as 0 and below. With a width of 0 the glow's loop would not advance
        // and would never end.
        if (!(pen.width > 0)) continue;
        // A pen that is not tinted keeps its own color but still fades with the object.
        const Color ink = pen.color * (pen.tinted ? tint : WHITE.WithAlpha(tint.a));
        (pen.glow ? PaintGlow : PaintSolid)(painter, knots, pen.width, ink, pen.blend);
    }
}

}  // namespace rune
