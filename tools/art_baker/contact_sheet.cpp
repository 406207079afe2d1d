/*
 * Draws the cached frames of all sprites on one PNG, in rows under their names, for looking over
 * by eye. The layout is worked out in full first, because the image's size follows from it, and
 * then each cell is painted once.
 */
#include "art_baker/contact_sheet.h"

#include <algorithm>
#include <stdexcept>

#include <cairo.h>

namespace rune::art {
namespace {

constexpr double ROW_WIDTH = 1800;
constexpr double GAP = 8;
constexpr double FONT_SIZE = 12;
constexpr double LETTER_WIDTH = 7.3;
constexpr double LABEL_HEIGHT = FONT_SIZE + 4;

/// One frame on the sheet. Only a sprite's first has a label.
struct Cell {
    Frame frame;
    std::string label;
    Box room;  ///< Around the pivot, shared by the sprite's frames so that their motion shows.
    double x = 0, y = 0;
};

Box Union(const Box& a, const Box& b) {
    const double x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
            std::max(a.y + a.height, b.y + b.height) - y};
}

/// Cells set like words on a page.
struct Layout {
    double zoom;
    std::vector<Cell> cells;
    double width = 0, height = 0;
    double x = GAP, y = GAP;

    void Add(const std::string& name, std::vector<Frame> frames) {
        Box room = frames[0].bounds;
        for (const Frame& frame : frames) room = Union(room, frame.bounds);
        // A name spreads over its sprite's cells, so each needs only a share of its width. For 20
        // letters and 4 frames that is 20 * 7.3 / 4 = 36.5. `frames` must not be empty.
        const double labelShare = name.size() * LETTER_WIDTH / frames.size();
        const double advance = std::max(room.width * zoom, labelShare) + GAP;
        for (Frame& frame : frames) {
            const bool first = &frame == frames.data();
            // A sprite starts a new row unless all its frames fit in this one; later frames wrap
            // singly. Ten frames with an advance of 200 start at x = 8, and the ninth wraps, as
            // 1608 + 200 is over 1800. The check on GAP keeps a cell too wide for any row from
            // leaving an empty one.
            if (x > GAP && x + advance * (first ? frames.size() : 1) > ROW_WIDTH) {
                x = GAP;
                y = height;
            }
            cells.push_back({std::move(frame), first ? name : "", room, x, y});
            x += advance;
            width = std::max(width, x);
            height = std::max(height, y + LABEL_HEIGHT + room.height * zoom + GAP);
        }
    }
};

void Paint(cairo_t* cairo, Cell& cell, double zoom) {
    cairo_move_to(cairo, cell.x, cell.y + FONT_SIZE);
    cairo_show_text(cairo, cell.label.c_str());

    auto& [bitmap, bounds] = cell.frame;
    // Swaps in place, in the cell's own pixels, so painting a cell a second time would swap the
    // colours back.
    SwapRedAndBlue(bitmap);
    // Cairo borrows the pixels without copying them, so the bitmap must outlive this surface.
    cairo_surface_t* image =
        cairo_image_surface_create_for_data(bitmap.pixels.data(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                            bitmap.height, bitmap.width * Bitmap::CHANNELS);
    cairo_save(cairo);
    // Offset from the room's corner, not the frame's own: with the room at -20, the frame at -5
    // and a zoom of 2, it lands 30 pixels into the cell.
    cairo_translate(cairo, int(cell.x + (bounds.x - cell.room.x) * zoom),
                    int(cell.y + LABEL_HEIGHT + (bounds.y - cell.room.y) * zoom));
    cairo_scale(cairo, bounds.width * zoom / bitmap.width, bounds.height * zoom / bitmap.height);
    cairo_set_source_surface(cairo, image, 0, 0);
    cairo_paint(cairo);
    // Brings back the ink as the source; the next label would otherwise be drawn with this image.
    cairo_restore(cairo);
    cairo_surface_destroy(image);
}

}  // namespace

void WriteContactSheet(std::span<const BakedSprite> sprites, const FrameCache& cache, double zoom,
                       const std::string& path) {
    Layout layout{zoom};
    for (const BakedSprite& sprite : sprites) {
        std::vector<Frame> frames;
        for (const std::string& key : sprite.keys) frames.push_back(cache.Load(key));
        layout.Add(sprite.recipe.name, std::move(frames));
    }

    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, layout.width, layout.height);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgb(cairo, 0.5, 0.55, 0.82);  // The sky's haze.
    cairo_paint(cairo);
    cairo_set_source_rgb(cairo, 0.2, 0.09, 0.25);  // Ink.
    cairo_select_font_face(cairo, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, FONT_SIZE);
    for (Cell& cell : layout.cells) Paint(cairo, cell, zoom);

    // The status is kept so that both Cairo objects are released before the throw.
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path + ": " + cairo_status_to_string(status));
}

}  // namespace rune::art
