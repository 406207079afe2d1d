/*
 * Converts pixels to and from their stored form, a fixed header followed by one LZ4 block. Decode
 * checks the header before it allocates, then accepts the block only if it fills the picture
 * exactly.
 */
#include "platform/graphics/bitmap.h"

#include <cstring>

#include <lz4.h>

namespace rune {
namespace {

constexpr std::uint32_t SIGNATURE = 0x31585452;  // "RTX1"

// Copied to and from the bytes as it lies in memory, so a change to the fields or their order
// changes the stored form.
struct Header {
    std::uint32_t signature;
    std::uint16_t width, height;
};

}  // namespace

Bitmap Bitmap::Filled(int width, int height, std::uint8_t value) {
    return {width, height, std::vector<std::uint8_t>(width * height * CHANNELS, value)};
}

std::string Bitmap::Encode() const {
    const Header header{SIGNATURE, std::uint16_t(width), std::uint16_t(height)};
    // The most that LZ4 can need for this input, so compression cannot run out of room; the
    // surplus is cut off below.
    const int room = LZ4_compressBound(std::ssize(pixels));
    std::string bytes(sizeof header + room, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    const int size = LZ4_compress_default(reinterpret_cast<const char*>(pixels.data()),
                                          &bytes[sizeof header], std::ssize(pixels), room);
    bytes.resize(sizeof header + size);
    return bytes;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    Header header;
    if (bytes.size() < sizeof header) return {};
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    // Limits the memory that a damaged header can claim to 4096 x 4096 x 4 bytes, which is 64 MiB.
    const auto fits = [](int side) { return side > 0 && side <= MAX_SIDE; };
    if (header.signature != SIGNATURE || !fits(header.width) || !fits(header.height)) return {};

    Bitmap bitmap = Filled(header.width, header.height, 0);
    const int size = std::ssize(bitmap.pixels);
    char* target = reinterpret_cast<char*>(bitmap.pixels.data());
    // A damaged block gives a negative result and a short one a smaller count, so both are
    // refused.
    if (LZ4_decompress_safe(bytes.data(), target, std::ssize(bytes), size) != size) return {};
    return bitmap;
}

}  // namespace rune
