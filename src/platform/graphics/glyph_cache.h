#pragma once

#include <map>

#include "platform/graphics/font.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rune {

class Painter;

/// One texture with the characters drawn so far, each at about the size it has on screen.
class GlyphCache {
public:
    struct Glyph {
        Rect uv;
        /// In ems from the pen.
        Rect bounds;
    };

    GlyphCache(SDL_Renderer* renderer, Painter& painter);

    /// `outline` is in ems.
    Glyph Get(Font font, char32_t character, float pixelsPerEm, float outline);
    SDL_Texture* Texture() const { return texture; }
    static Vec2 WhiteUv();

private:
    Glyph Add(const GlyphImage& image);
    void StartOver();

    Painter& painter;
    SDL_Texture* texture;
    std::map<std::tuple<Font, char32_t, int, int>, Glyph> glyphs;
    int penX = 0, penY = 0, rowHeight = 0;
};

}  // namespace rune
