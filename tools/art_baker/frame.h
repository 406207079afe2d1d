#pragma once

#include <string>

#include "art_baker/drawing.h"
#include "platform/graphics/bitmap.h"

namespace rune::art {

/// The pixels that surround every frame on its page, repeating its edges.
inline constexpr int PADDING = 2;

/// A rendered drawing, trimmed.
struct Frame {
    Bitmap bitmap;
    Box bounds;  ///< Where the bitmap lies around the pivot.
};

/// Converts between our order of channels and cairo's.
void SwapRedAndBlue(Bitmap& bitmap);

/// Rendered frames on disk, named by their drawings' content. Any number of bakers may share one.
class FrameCache {
public:
    explicit FrameCache(std::string folder);

    static std::string KeyOf(const Drawing& drawing);

    bool Has(const std::string& key) const;
    /// Renders the drawing. Returns whether it looks cut off by its box.
    bool Add(const std::string& key, const Drawing& drawing) const;
    Frame Load(const std::string& key) const;

private:
    std::string PathOf(const std::string& key) const { return folder + "/" + key; }

    std::string folder;
};

}  // namespace rune::art
