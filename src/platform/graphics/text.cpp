/*
 * Lays out and draws text with sprites among the letters. Parse turns the string into pieces
 * measured in ems, BreakLines gives each a line and an x, and Arrange repeats that at smaller
 * sizes until the text fits. Place then maps a piece to the object's units. Measure and Draw each
 * arrange afresh, so no layout is kept between calls.
 */
#include "platform/graphics/text.h"

#include <algorithm>
#include <bit>
#include <charconv>

#include "platform/graphics/glyph_cache.h"
#include "platform/graphics/painter.h"

namespace rune {
namespace {

constexpr std::string_view TAG_START = "<sprite=";
constexpr float SPRITE_HEIGHT = 0.95f;
constexpr float SHRINK_STEP = 0.94f;
constexpr float SMALLEST_EM = 0.5f;

/// A malformed sequence reads as a question mark.
char32_t TakeCharacter(std::string_view& rest) {
    const auto lead = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return '?';

    // The shift binds before the mask and leaves the lead's payload bits: C3 A9 gives 3, then 3 <<
    // 6 | 0x29 = E9.
    char32_t character = lead & 0xff >> length;
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `rest`, so the next call starts with it.
        if (rest.empty() || (rest.front() & 0xc0) != 0x80) return '?';
        character = character << 6 | (rest.front() & 0x3f);
        rest.remove_prefix(1);
    }
    return character;
}

const Sprite* TakeTag(std::string_view& rest, std::span<const Sprite> sprites) {
    if (!rest.starts_with(TAG_START)) return nullptr;
    const char* end = rest.data() + rest.size();
    std::size_t index = 0;
    const auto [after, error] = std::from_chars(rest.data() + TAG_START.size(), end, index);
    if (error != std::errc() || after == end || *after != '>' || index >= sprites.size()) {
        // `rest` is untouched, so a bad tag or an index out of range shows as ordinary letters.
        return nullptr;
    }
    rest = {after + 1, end};
    return &sprites[index];
}

}  // namespace

std::vector<Text::Piece> Text::Parse() const {
    std::vector<Piece> pieces;
    for (std::string_view rest = text; !rest.empty();) {
        if (const Sprite* sprite = TakeTag(rest, tagSprites)) {
            // The first sprite sets the scale for all, so the others keep their relative sizes.
            const float scale = SPRITE_HEIGHT / tagSprites.front().bounds.Size().y;
            pieces.push_back({0, sprite, sprite->bounds.Size().x * scale});
        } else if (const char32_t character = TakeCharacter(rest); character >= ' ') {
            pieces.push_back({character, nullptr, Fonts::Advance(font, character)});
        } else if (character == '\n') {
            pieces.push_back({character, nullptr, 0});
        }
    }
    return pieces;
}

void Text::BreakLines(Layout& layout) const {
    const float width = GetObject().Size().x;
    const float room = wrap && width > 0 ? width / layout.em : INFINITY;
    std::vector<Piece>& pieces = layout.pieces;
    layout.lineWidths.clear();

    // With advances of 1 and room for 4, "ab cd" overflows at d, goes back to the space and leaves
    // "ab", width 2; the space is swallowed and "cd" follows.
    for (std::size_t first = 0, next = 0; first < pieces.size(); first = next) {
        std::size_t lastSpace = first;
        std::size_t end = first;
        for (float x = 0; end < pieces.size() && pieces[end].character != '\n'; ++end) {
            if (pieces[end].character == ' ') lastSpace = end;
            pieces[end].x = x;
            x += pieces[end].advance;
            // A line takes at least one piece however narrow the room; otherwise `next` would
            // never move on.
            if (x <= room || end == first) continue;
            if (lastSpace > first) end = lastSpace;
            break;
        }
        const bool endsInBlank =
            end < pieces.size() && (pieces[end].character == ' ' || pieces[end].character == '\n');
        next = end + (endsInBlank ? 1 : 0);
        for (std::size_t i = first; i < next; ++i) {
            pieces[i].line = static_cast<int>(layout.lineWidths.size());
        }
        layout.lineWidths.push_back(end > first ? pieces[end - 1].x + pieces[end - 1].advance : 0);
    }

    // Needs at least one line, which Arrange ensures by returning early when there are no pieces.
    const float height = static_cast<float>(layout.lineWidths.size() - 1) * lineSpacing + 1;
    layout.size = Vec2(std::ranges::max(layout.lineWidths), height) * layout.em;
}

Text::Layout Text::Arrange() const {
    Layout layout{.pieces = Parse(), .em = fontSize};
    if (layout.pieces.empty()) return layout;
    const Vec2 room = GetObject().Size();
    const auto overflows = [&] {
        return (room.x > 0 && layout.size.x > room.x) || (room.y > 0 && layout.size.y > room.y);
    };
    // Breaks again at each size, as smaller letters leave more ems to a line: 10, 9.4, 8.836 and
    // so on. A room of 0 sets no limit on its axis.
    for (BreakLines(layout); overflows() && layout.em > SMALLEST_EM; BreakLines(layout)) {
        layout.em *= SHRINK_STEP;
    }
    return layout;
}

/// From ems around the piece's pen position to the object's units.
Transform Text::Place(const Layout& layout, const Piece& piece) const {
    // Align values 0, 1 and 2 put the line at the left edge, in the middle and at the right edge.
    const float side = static_cast<float>(align) / 2;
    const float left =
        (side - 0.5f) * GetObject().Size().x / layout.em - side * layout.lineWidths[piece.line];
    const float linesAboveMiddle =
        static_cast<float>(layout.lineWidths.size() - 1) / 2 - static_cast<float>(piece.line);
    // Three lines sit at 1, 0 and -1 spacings; half a capital's height lower, the capitals are
    // centred.
    const float baseline = linesAboveMiddle * lineSpacing - Fonts::CapHeight(font) / 2;
    return Transform::From(Vec2(left + piece.x, baseline) * layout.em, 0, Vec2(layout.em));
}

Vec2 Text::Measure() const {
    return Arrange().size;
}

void Text::Draw(Painter& painter, const Transform& toWorld, Color tint) const {
    const Layout layout = Arrange();
    // Text can stick out of its object by its own full width to one side, hence twice its size
    // around the middle.
    if (!painter.IsInView(
            toWorld.Bounds(Rect::Around({0, 0}, GetObject().Size() + 2.f * layout.size))))
        return;
    const float pixelsPerEm = layout.em * Length(toWorld.y) * painter.PixelsPerUnit();

    // `band` and `lowered` are divided by the unshrunk font size, so outline and drop shrink with
    // the letters.
    const auto letter = [&](float band, float lowered, Color top, Color foot) {
        for (const Piece& piece : layout.pieces) {
            if (piece.character <= ' ') continue;
            const auto glyph =
                painter.Glyphs().Get(font, piece.character, pixelsPerEm, band / fontSize);
            const Transform place =
                toWorld * Place(layout, piece) * Transform{.origin = {0, -lowered / fontSize}};
            painter.DrawQuad(painter.Glyphs().Texture(), glyph.uv, place, glyph.bounds, top, foot);
        }
    };
    // The outline is see-through long before the letters are, or a fade would darken them.
    const Color ink = outlineColor.WithAlpha(outlineColor.a * tint.a * tint.a);
    // Each pass covers the whole text, from back to front, so no outline falls on a neighbour's
    // face.
    if (drop > 0) letter(outline, drop, ink, ink);
    if (outline > 0) letter(outline, 0, ink, ink);
    letter(0, 0, tint, footColor.value_or(tint).WithAlpha(tint.a));

    for (const Piece& piece : layout.pieces) {
        if (!piece.sprite) continue;
        const Vec2 size = piece.sprite->bounds.Size();
        // Advance over width recovers the scale from Parse; the sprite is centred on half the
        // height of a capital.
        const Rect rect = Rect::Around(Vec2(piece.advance, Fonts::CapHeight(font)) / 2.f,
                                       size * (piece.advance / size.x));
        painter.DrawQuad(*piece.sprite->page, piece.sprite->uv, toWorld * Place(layout, piece),
                         rect, tint, Blend::Normal);
    }
}

}  // namespace rune
