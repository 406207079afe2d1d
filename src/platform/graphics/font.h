#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace rune {

enum class Font { Display, Body };

/// One character drawn in white: how much of each pixel it covers, row by row from the top.
struct GlyphImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;
    /// In ems from the pen's place on the baseline, y up.
    Rect bounds;
};

/// The packaged fonts. A character that the display font lacks comes from the body font.
namespace Fonts {

/// How far the pen moves on, in ems.
float Advance(Font font, char32_t character);
/// The height of a capital letter, in ems.
float CapHeight(Font font);
/// With `outline` above 0, a band of so many pixels either side of the character's edge.
GlyphImage Rasterize(Font font, char32_t character, int pixelsPerEm, int outline);

}  // namespace Fonts
}  // namespace rune
