/*
 * Finds a place on a page for each frame's pixels and fills the pages in. Frames with equal pixels
 * are reduced to their first, and those firsts are padded and packed at a range of page widths, of
 * which the cheapest result is kept. What that page leaves over goes round again for the next
 * page, until nothing is waiting. A white patch goes through each packing as the last rectangle,
 * and the code relies on finding it there.
 */
#include "art_baker/atlas.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace rune::art {
namespace {

constexpr int WHITE = -1;  ///< The id of the white patch.
constexpr int WHITE_SIDE = 2;
constexpr int WIDTH_STEP = 64;
constexpr int SIDE_COST = 16;

/// One try at filling a page.
struct Layout {
    std::vector<stbrp_rect> placed, left;
    int width = 0, height = 0;

    /// Lower is better. The sides count too, or a thin strip would often win.
    auto Cost() const {
        // The count of rectangles left over is compared first, so size only decides between
        // equals. There, 64 by 1024 costs 65536 + 16 * 1088 = 82944, while 256 by 256, of the same
        // area, costs 73728 and wins.
        return std::pair(left.size(), width * height + SIDE_COST * (width + height));
    }
};

stbrp_rect Padded(int id, const Bitmap& bitmap) {
    return {.id = id, .w = bitmap.width + 2 * PADDING, .h = bitmap.height + 2 * PADDING};
}

Layout Pack(std::vector<stbrp_rect> rects, stbrp_rect white, int width) {
    stbrp_context context;
    // With one node for each pixel of width, stb_rect_pack has no need to round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, Bitmap::MAX_SIDE, nodes.data(), width);
    rects.push_back(white);
    stbrp_pack_rects(&context, rects.data(), std::ssize(rects));
    // stb_rect_pack hands the rectangles back in the order given, so the last is still the white
    // patch. If it found no room, all N + 1 rectangles count as left, which BestLayout ranks last
    // and refuses.
    if (!rects.back().was_packed) return {.left = rects};

    Layout layout;
    for (const stbrp_rect& rect : rects) {
        (rect.was_packed ? layout.placed : layout.left).push_back(rect);
        if (!rect.was_packed) continue;
        layout.width = std::max(layout.width, rect.x + rect.w);
        layout.height = std::max(layout.height, rect.y + rect.h);
    }
    return layout;
}

Layout BestLayout(const std::vector<stbrp_rect>& rects, stbrp_rect white) {
    Layout best = Pack(rects, white, Bitmap::MAX_SIDE);
    for (int width = WIDTH_STEP; width < Bitmap::MAX_SIDE; width += WIDTH_STEP) {
        Layout layout = Pack(rects, white, width);
        if (layout.Cost() < best.Cost()) best = std::move(layout);
    }
    // An accepted layout places at least one frame, so the loop in Atlas has fewer waiting each
    // round and must end.
    if (best.left.size() >= rects.size()) throw std::runtime_error("a frame does not fit a page");
    return best;
}

/// Repeats the edges into the padding, so that filtering never reads a neighbour.
void Paste(const Bitmap& bitmap, const stbrp_rect& rect, Bitmap& page) {
    for (int y = 0; y < rect.h; ++y) {
        const int row = std::clamp(y - PADDING, 0, bitmap.height - 1);
        for (int x = 0; x < rect.w; ++x) {
            const int column = std::clamp(x - PADDING, 0, bitmap.width - 1);
            std::copy_n(bitmap.At(column, row), Bitmap::CHANNELS, page.At(rect.x + x, rect.y + y));
        }
    }
}

/// For each frame, the first that has the same pixels.
std::vector<int> FirstOfKind(std::span<const Frame> frames) {
    std::map<std::tuple<int, int, std::string_view>, int> seen;
    std::vector<int> firsts;
    for (const Frame& frame : frames) {
        const auto& [width, height, pixels] = frame.bitmap;
        const std::string_view bytes(reinterpret_cast<const char*>(pixels.data()), pixels.size());
        // The size is part of the key because a 2 by 3 and a 3 by 2 bitmap can hold the same
        // bytes.
        firsts.push_back(seen.try_emplace({width, height, bytes}, firsts.size()).first->second);
    }
    return firsts;
}

}  // namespace

Atlas::Atlas(std::span<const Frame> frames) : places(frames.size()) {
    const Bitmap white = Bitmap::Filled(WHITE_SIDE, WHITE_SIDE, 255);
    const std::vector<int> firsts = FirstOfKind(frames);
    std::vector<stbrp_rect> waiting;
    for (int i = 0; i < std::ssize(frames); ++i) {
        if (firsts[i] == i) waiting.push_back(Padded(i, frames[i].bitmap));
    }

    while (!waiting.empty()) {
        const Layout layout = BestLayout(waiting, Padded(WHITE, white));
        const stbrp_rect& patch = layout.placed.back();
        Page page{Bitmap::Filled(layout.width, layout.height, 0), patch.x + patch.w / 2,
                  patch.y + patch.h / 2};
        for (const stbrp_rect& rect : layout.placed) {
            Paste(rect.id == WHITE ? white : frames[rect.id].bitmap, rect, page.bitmap);
            if (rect.id != WHITE)
                places[rect.id] = {int(pages.size()), rect.x + PADDING, rect.y + PADDING};
        }
        pages.push_back(std::move(page));
        waiting = layout.left;
    }
    // With firsts {0, 1, 0}, frame 2 takes the place of frame 0. A first refers to itself and
    // keeps its own.
    for (std::size_t i = 0; i < frames.size(); ++i) places[i] = places[firsts[i]];
}

}  // namespace rune::art
