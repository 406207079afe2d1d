/*
 * Opens the two packaged fonts on demand, measures their characters and draws them into coverage
 * images. Advance and CapHeight share metrics remembered from one large size, while Rasterize
 * measures at the size it draws. Size and outline are settings of the shared face, so FaceFor sets
 * both before each use.
 */
#include "platform/graphics/font.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include <SDL_ttf.h>

#include "platform/core/resources.h"

namespace rune::Fonts {
namespace {

/// Metrics come in whole pixels, so they are read at a large size.
constexpr int MEASURING_SIZE = 500;

// Opens a face on its first use and keeps it for good. A failure leaves the slot null, so the next
// call tries again.
TTF_Font* Open(Font font) {
    static std::array<TTF_Font*, 2> faces{};
    TTF_Font*& face = faces.at(static_cast<int>(font));
    if (face) return face;

    const std::string path =
        Resources::PathOf(font == Font::Display ? "fonts/display.otf" : "fonts/body.ttf");
    if (TTF_WasInit() || TTF_Init() == 0) face = TTF_OpenFont(path.c_str(), MEASURING_SIZE);
    if (!face) throw ResourceError("missing or damaged font " + path);
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return face;
}

// Falls back to the body font, even if that lacks the character too. The face is shared, so its
// size holds only until the next call.
TTF_Font* FaceFor(Font font, char32_t character, int pixelsPerEm) {
    TTF_Font* face = Open(font);
    if (!TTF_GlyphIsProvided32(face, character)) face = Open(Font::Body);
    // Rasterize leaves its outline set on the face, which would otherwise distort the next
    // measurement.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, pixelsPerEm);
    return face;
}

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics Measure(TTF_Font* face, char32_t character) {
    Metrics m;
    TTF_GlyphMetrics32(face, character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
    return m;
}

// The reference stays valid as more characters are added, since a map does not move its entries.
const Metrics& LargeMetrics(Font font, char32_t character) {
    static std::map<std::pair<Font, char32_t>, Metrics> known;
    const auto found = known.find({font, character});
    if (found != known.end()) return found->second;
    return known[{font, character}] = Measure(FaceFor(font, character, MEASURING_SIZE), character);
}

// The pixels are 32-bit ARGB with alpha in the top byte. The pitch is in bytes, hence the division
// by 4.
std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    return static_cast<const std::uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
}

// Finds the smallest box around all pixels with any alpha. Right and bottom lie one past the last
// such pixel, and a blank character such as a space gives an empty box.
SDL_Rect InkedPart(const SDL_Surface& surface) {
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right > left ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

}  // namespace

float Advance(Font font, char32_t character) {
    return static_cast<float>(LargeMetrics(font, character).advance) / MEASURING_SIZE;
}

float CapHeight(Font font) {
    return static_cast<float>(LargeMetrics(font, 'H').top) / MEASURING_SIZE;
}

GlyphImage Rasterize(Font font, char32_t character, int pixelsPerEm, int outline) {
    TTF_Font* face = FaceFor(font, character, pixelsPerEm);
    const Metrics metrics = Measure(face, character);
    // Where the pen's place on the baseline falls in the surface, from its top left. A character
    // that reaches left of the pen moves it right, and the outline adds its band on both axes.
    const Vec2 pen(std::max(0, -metrics.left) + outline,
                   std::max(TTF_FontAscent(face), metrics.top) + outline);

    // Set only after measuring, because the pen's place is worked out from the plain character.
    TTF_SetFontOutline(face, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};

    const SDL_Rect inked = InkedPart(*surface);
    GlyphImage image{inked.w, inked.h};
    for (int y = 0; y < inked.h; ++y) {
        for (int x = 0; x < inked.w; ++x) {
            image.coverage.push_back(AlphaAt(*surface, inked.x + x, inked.y + y));
        }
    }
    const auto em = static_cast<float>(pixelsPerEm);
    // The box's bottom left corner from the pen, with y turned upwards. With the pen 40 down, a
    // box that starts at 10 and is 30 high gets -10 - 30 + 40 = 0, so it stands on the baseline.
    const Vec2 corner = Vec2(inked.x, -inked.y - inked.h) + Vec2(-pen.x, pen.y);
    image.bounds = {corner / em, (corner + Vec2(inked.w, inked.h)) / em};
    return image;
}

}  // namespace rune::Fonts
