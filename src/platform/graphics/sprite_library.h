#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace rune {

/// One texture's worth of an atlas.
struct AtlasPage {
    std::string atlas, file;
    int index;  ///< Its place among the pages of all atlases.
    int width, height;
    Vec2 whiteUv;  ///< An opaque white spot, so that plain shapes batch with the page's sprites.
};

/// One picture on a page.
struct Sprite {
    const AtlasPage* page;
    Rect uv;                         ///< From 0 to 1; min is the top left.
    Rect bounds;                     ///< The trimmed quad around the pivot, in units, y up.
    float left, top, right, bottom;  ///< Nine-slice borders in units, or 0.
};

/// Every baked sprite by name. What it returns lasts as long as the program. Unknown names, and
/// missing or damaged files, throw ResourceError.
namespace SpriteLibrary {

/// A still, or the first frame of an animation.
const Sprite* Get(std::string_view name);
std::span<const Sprite> Frames(std::string_view name);
bool Has(std::string_view name);

std::span<const AtlasPage> Pages();
/// Premultiplied RGBA, top row first.
std::vector<std::uint8_t> ReadPixels(const AtlasPage& page);

}  // namespace SpriteLibrary
}  // namespace rune
