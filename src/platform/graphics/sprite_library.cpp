/*
 * Looks up sprites and pages in one index, read and parsed at the first call, and decodes page
 * images on demand.
 */
#include "platform/graphics/sprite_library.h"

#include "platform/core/resources.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/sprite_index.h"

namespace rune::SpriteLibrary {
namespace {

const SpriteIndex& Index() {
    // If reading throws, the static stays unset and the next call tries again.
    static const SpriteIndex index(Resources::Read("art/index"));
    return index;
}

}  // namespace

const Sprite* Get(std::string_view name) {
    // Never null: a name enters the index only together with a frame.
    return Frames(name).data();
}

std::span<const Sprite> Frames(std::string_view name) {
    const auto found = Index().sprites.find(name);
    if (found == Index().sprites.end()) throw ResourceError("missing sprite " + std::string(name));
    return found->second;
}

bool Has(std::string_view name) {
    return Index().sprites.contains(name);
}

std::span<const AtlasPage> Pages() {
    return Index().pages;
}

std::vector<std::uint8_t> ReadPixels(const AtlasPage& page) {
    const std::string name = "art/" + page.file;
    std::optional<Bitmap> bitmap = Bitmap::Decode(Resources::Read(name));
    // The index's size must match, since uvs were divided by it and the painter uploads rows of
    // that width.
    if (!bitmap || bitmap->width != page.width || bitmap->height != page.height) {
        throw ResourceError("damaged resource " + Resources::PathOf(name));
    }
    return std::move(bitmap->pixels);
}

}  // namespace rune::SpriteLibrary
