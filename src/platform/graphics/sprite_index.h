#pragma once

#include <map>

#include "platform/graphics/sprite_library.h"

namespace rune {

/// The art baker's table of pages and sprites; docs/art.md describes its text.
struct SpriteIndex {
    /// Throws ResourceError if the text is damaged.
    explicit SpriteIndex(std::string_view text);
    SpriteIndex(const SpriteIndex&) = delete;

    std::vector<AtlasPage> pages;
    std::map<std::string, std::vector<Sprite>, std::less<>> sprites;
};

}  // namespace rune
