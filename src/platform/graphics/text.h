#pragma once

#include <optional>
#include <span>

#include "platform/graphics/font.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/sprite_library.h"

namespace rune {

enum class Align { Left, Center, Right };

/// Lettering, centred vertically on its object. If the object has a size, the text is aligned in
/// that rectangle and shrinks until it fits.
class Text : public Graphic {
public:
    /// UTF-8. '\n' starts a line.
    std::string text;
    Font font = Font::Display;
    /// The size of an em, in units.
    float fontSize = 20;
    Align align = Align::Center;
    /// Breaks lines at the object's width.
    bool wrap = false;
    float lineSpacing = 1.2f;

    /// In units, outside the letters.
    float outline = 0;
    Color outlineColor = BLACK;
    /// Repeats the outline this far below, which makes the letters stand out.
    float drop = 0;
    /// The colour at the foot of the letters, for a gradient.
    std::optional<Color> footColor;

    /// What "<sprite=N>" stands for. With none, tags are shown as they are written.
    std::span<const Sprite> tagSprites;

    /// The room it takes, in the object's units.
    Vec2 Measure() const;
    void Draw(Painter& painter, const Transform& toWorld, Color tint) const override;

private:
    /// A character or a sprite. Lengths are in ems.
    struct Piece {
        char32_t character;
        const Sprite* sprite;
        float advance;
        float x = 0;
        int line = 0;
    };
    struct Layout {
        std::vector<Piece> pieces;
        std::vector<float> lineWidths;
        float em = 0;
        Vec2 size{0};
    };

    std::vector<Piece> Parse() const;
    void BreakLines(Layout& layout) const;
    Layout Arrange() const;
    Transform Place(const Layout& layout, const Piece& piece) const;
};

}  // namespace rune
