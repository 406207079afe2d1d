/*
 * Packs rasterized characters into one texture, in rows from the top left, and remembers where
 * each one went. Get rounds the size and looks the character up, and Add places a new one. When
 * the texture is full, StartOver forgets everything and begins again with a white patch.
 */
#include "platform/graphics/glyph_cache.h"

#include <algorithm>
#include <array>

#include <SDL.h>

#include "platform/graphics/painter.h"

namespace rune {
namespace {

constexpr int TEXTURE_SIZE = 1536;
constexpr int WHITE_PATCH = 4;
/// Few enough that text which zooms does not fill the cache.
constexpr std::array SIZES{20, 28, 40, 56, 80, 112, 160, 224};

}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* renderer, Painter& painter)
    : painter(painter), texture(CreateTexture(renderer, TEXTURE_SIZE, TEXTURE_SIZE)) {
    StartOver();
}

Vec2 GlyphCache::WhiteUv() {
    // The middle of the white patch, which StartOver places first: one pixel of border and half of
    // 4 make 3 pixels from the corner.
    return Vec2((1 + WHITE_PATCH / 2.f) / TEXTURE_SIZE);
}

GlyphCache::Glyph GlyphCache::Get(Font font, char32_t character, float pixelsPerEm, float outline) {
    // Picks the next size up, so 41 gives 56. The search stops before the last entry, so anything
    // above 160 gives 224.
    const int size = *std::lower_bound(SIZES.begin(), SIZES.end() - 1, std::lround(pixelsPerEm));
    const int band = static_cast<int>(std::ceil(outline * static_cast<float>(size)));
    const std::tuple key{font, character, size, band};
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;
    // Add may empty the map, so the entry is stored only afterwards. Blank characters are stored
    // too and are not rasterized again.
    const Glyph glyph = Add(Fonts::Rasterize(font, character, size, band));
    return glyphs[key] = glyph;
}

GlyphCache::Glyph GlyphCache::Add(const GlyphImage& image) {
    if (image.coverage.empty()) return {};

    // A clear border of one pixel keeps neighbours out of the filter.
    const int width = image.width + 2;
    const int height = image.height + 2;
    if (penX + width > TEXTURE_SIZE) {
        penY += rowHeight;
        penX = rowHeight = 0;
    }
    // This calls Add again for the white patch, which fits the empty texture, and leaves the pen
    // just after it.
    if (penY + height > TEXTURE_SIZE) StartOver();

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Repeats the coverage in all four channels, which is white with premultiplied alpha:
            // 0x80 becomes 0x80808080.
            pixels[(y + 1) * width + x + 1] = image.coverage[y * image.width + x] * 0x01010101u;
        }
    }
    const SDL_Rect place{penX, penY, width, height};
    SDL_UpdateTexture(texture, &place, pixels.data(), width * 4);
    penX += width;
    rowHeight = std::max(rowHeight, height);

    const Vec2 corner(place.x, place.y);
    const Vec2 halfPixel = image.bounds.Size() / Vec2(image.width, image.height) / 2.f;
    const Vec2 side(TEXTURE_SIZE);
    // Both rectangles reach the middle of the clear border: a 10-pixel image takes 12 in the
    // texture and is drawn 11 wide, so its edges fade without a change of scale.
    return {{(corner + 0.5f) / side, (corner + Vec2(width, height) - 0.5f) / side},
            {image.bounds.min - halfPixel, image.bounds.max + halfPixel}};
}

void GlyphCache::StartOver() {
    // What is still waiting to be drawn refers to the old places in the texture, so it must go out
    // before they are overwritten.
    painter.Flush();
    glyphs.clear();
    penX = penY = rowHeight = 0;
    Add({WHITE_PATCH, WHITE_PATCH,
         std::vector<std::uint8_t>(static_cast<std::size_t>(WHITE_PATCH) * WHITE_PATCH, 255)});
}

}  // namespace rune
