/*
 * Renders drawings with librsvg and keeps the results on disk. Add rasterises a drawing, trims it
 * if asked, and stores the bounds followed by the encoded bitmap under a key from KeyOf; Load
 * reverses that layout. The bounds are kept in the drawing's units, so a trimmed bitmap still
 * knows its place in the box.
 */
#include "art_baker/frame.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include "art_baker/support.h"

namespace rune::art {
namespace {

/// Raise this when the same drawing should come out differently.
constexpr int REVISION = 1;
// Alpha stays fourth in both channel orders, since SwapRedAndBlue exchanges only bytes 0 and 2.
constexpr int ALPHA = 3;
/// The last of a glow may reach the edge of its box without showing.
constexpr int FAINT = 16;

/// Pixel columns and rows; the right and the bottom are just outside.
struct Extent {
    int left, top, right, bottom;
};

Bitmap Render(const Drawing& drawing) {
    const auto [shorter, longer] = std::minmax(drawing.width, drawing.height);
    if (shorter < 1 || longer > Bitmap::MAX_SIDE - 2 * PADDING) {
        throw std::runtime_error(
            fmt::format("{} by {} pixels do not fit a page", drawing.width, drawing.height));
    }
    g_autoptr(GError) error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error);
    if (!handle) throw std::runtime_error(error->message);

    // Cairo draws straight into the bitmap's own memory, so the pixels must stay where they are
    // until the surface is destroyed.
    Bitmap bitmap = Bitmap::Filled(drawing.width, drawing.height, 0);
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                            bitmap.height, bitmap.width * Bitmap::CHANNELS);
    cairo_t* cairo = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(bitmap.width), double(bitmap.height)};
    rsvg_handle_render_document(handle, cairo, &viewport, &error);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    // Checked only after the handle and surface are released, so the throw skips no clean-up.
    if (error) throw std::runtime_error(error->message);

    SwapRedAndBlue(bitmap);
    return bitmap;
}

/// Around the pixels more opaque than `threshold`; inside out if there are none.
Extent Inked(const Bitmap& bitmap, int threshold) {
    // Starts inside out, so that the first pixel sets all sides: one at (3, 5) alone gives 3, 5,
    // 4, 6.
    Extent ink{bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y)[ALPHA] <= threshold) continue;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
        }
    }
    return ink;
}

bool TouchesEdge(const Bitmap& bitmap) {
    const Extent ink = Inked(bitmap, FAINT);
    return ink.left == 0 || ink.top == 0 || ink.right == bitmap.width ||
           ink.bottom == bitmap.height;
}

/// Keeps one clear pixel all round, which smooths the edges of a turned sprite.
Frame Trimmed(const Bitmap& bitmap, const Box& box) {
    Extent ink = Inked(bitmap, 0);
    // Without ink, a zero extent leaves one transparent pixel at the top left rather than a
    // negative size.
    if (ink.right == 0) ink = {};
    const int left = std::max(ink.left - 1, 0), top = std::max(ink.top - 1, 0);
    Bitmap kept = Bitmap::Filled(std::min(ink.right + 1, bitmap.width) - left,
                                 std::min(ink.bottom + 1, bitmap.height) - top, 0);
    for (int y = 0; y < kept.height; ++y) {
        std::copy_n(bitmap.At(left, top + y), kept.width * Bitmap::CHANNELS, kept.At(0, y));
    }
    // If 60 pixels cover 20 units from x = -10, a pixel is a third of a unit, and cutting 6
    // columns moves the left side to -8.
    const double across = box.width / bitmap.width, down = box.height / bitmap.height;
    const Box bounds{box.x + left * across, box.y + top * down, kept.width * across,
                     kept.height * down};
    return {std::move(kept), bounds};
}

}  // namespace

void SwapRedAndBlue(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::CHANNELS) {
        std::swap(bitmap.pixels[i], bitmap.pixels[i + 2]);
    }
}

FrameCache::FrameCache(std::string folder) : folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
}

// The box needs no entry of its own, because Posed writes it into the SVG's viewBox. The librsvg
// version counts, since another one may draw the same text differently.
std::string FrameCache::KeyOf(const Drawing& drawing) {
    return Digest(fmt::format("{} {} {} {} {} {}", REVISION, LIBRSVG_VERSION, drawing.width,
                              drawing.height, drawing.trim, drawing.svg));
}

bool FrameCache::Has(const std::string& key) const {
    return std::filesystem::exists(PathOf(key));
}

bool FrameCache::Add(const std::string& key, const Drawing& drawing) const {
    const Bitmap whole = Render(drawing);
    const Frame frame = drawing.trim ? Trimmed(whole, drawing.box) : Frame{whole, drawing.box};
    const std::string bounds(reinterpret_cast<const char*>(&frame.bounds), sizeof(Box));
    WriteFile(PathOf(key), bounds + frame.bitmap.Encode());
    // An untrimmed drawing may well fill its box, so only trimmed ones are reported.
    return drawing.trim && TouchesEdge(whole);
}

Frame FrameCache::Load(const std::string& key) const {
    const std::string bytes = ReadFile(PathOf(key));
    // The limit keeps substr from throwing on a file shorter than a Box.
    auto bitmap =
        Bitmap::Decode(std::string_view(bytes).substr(std::min(sizeof(Box), bytes.size())));
    if (!bitmap) {
        // Once the file is gone, Has reports the key as absent, so the frame can be rendered anew.
        std::filesystem::remove(PathOf(key));
        throw std::runtime_error("removed the damaged " + PathOf(key) + "; bake again");
    }
    Frame frame{std::move(*bitmap)};
    std::memcpy(&frame.bounds, bytes.data(), sizeof(Box));
    return frame;
}

}  // namespace rune::art
