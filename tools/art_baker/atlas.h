#pragma once

#include <span>
#include <vector>

#include "art_baker/frame.h"

namespace rune::art {

/// Where a bitmap's top left pixel went.
struct Place {
    int page, x, y;
};

/// Bitmaps packed onto as few and as small pages as will hold them.
struct Atlas {
    struct Page {
        Bitmap bitmap;
        int whiteX, whiteY;  ///< The middle of its white patch.
    };

    /// Identical bitmaps share one place.
    explicit Atlas(std::span<const Frame> frames);

    std::vector<Page> pages;
    std::vector<Place> places;  ///< One for each frame.
};

}  // namespace rune::art
