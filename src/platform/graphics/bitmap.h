#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rune {

/// Premultiplied RGBA pixels, top row first.
struct Bitmap {
    static constexpr int MAX_SIDE = 4096;
    static constexpr int CHANNELS = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    static Bitmap Filled(int width, int height, std::uint8_t value);

    std::uint8_t* At(int x, int y) { return &pixels[(y * width + x) * CHANNELS]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(y * width + x) * CHANNELS]; }

    /// The stored form: a signature, the width and the height, then one LZ4 block.
    std::string Encode() const;
    /// Empty if the bytes are damaged.
    static std::optional<Bitmap> Decode(std::string_view bytes);
};

}  // namespace rune
