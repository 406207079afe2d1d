/*
 * Parses the index text into pages and named lists of frames. Words hands out one token at a time,
 * and the readers use them up in a fixed order; any mismatch throws through Require. Pages must
 * all come before frames, because each Sprite points into the page vector, which must not grow
 * afterwards.
 */
#include "platform/graphics/sprite_index.h"

#include <algorithm>
#include <charconv>

#include "platform/core/resources.h"

namespace rune {
namespace {

void Require(bool sound) {
    if (!sound) throw ResourceError("damaged resource " + Resources::PathOf("art/index"));
}

/// Takes words and numbers off the front of a text.
class Words {
public:
    explicit Words(std::string_view text) : text(text) {}

    std::string_view Next() {
        const auto end = std::ranges::find_if(text, [](char c) { return c == ' ' || c == '\n'; });
        // Every word needs a blank or newline after it, even the last.
        Require(end != text.end());
        const std::string_view word(text.begin(), end);
        text.remove_prefix(word.size() + 1);
        return word;
    }

    template <class T>
    T Number() {
        const std::string_view word = Next();
        T value{};
        const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
        // The whole word must be a number, so "12x" is refused.
        Require(error == std::errc() && end == word.end());
        return value;
    }

    Vec2 Point() { return {Number<float>(), Number<float>()}; }

private:
    std::string_view text;
};

AtlasPage ReadPage(Words& words, int index) {
    // Braced lists evaluate from left to right, so the order of these calls is the order of the
    // text.
    AtlasPage page{std::string(words.Next()), std::string(words.Next()), index, words.Number<int>(),
                   words.Number<int>()};
    Require(page.width > 0 && page.height > 0);
    // From pixels to fractions: 4, 8 on a page of 512 by 256 becomes 0.0078125, 0.03125. The check
    // above rules out division by zero.
    page.whiteUv = words.Point() / Vec2(page.width, page.height);
    return page;
}

Sprite ReadFrame(Words& words, std::span<const AtlasPage> pages) {
    const auto page = std::ranges::find(pages, words.Next(), &AtlasPage::file);
    Require(page != pages.end());
    const Vec2 size(page->width, page->height);
    return {.page = &*page,
            .uv = {words.Point() / size, words.Point() / size},
            .bounds = {words.Point(), words.Point()},
            .left = words.Number<float>(),
            .top = words.Number<float>(),
            .right = words.Number<float>(),
            .bottom = words.Number<float>()};
}

}  // namespace

SpriteIndex::SpriteIndex(std::string_view text) {
    Words words(text);
    std::string_view kind = words.Next();
    for (; kind == "page"; kind = words.Next()) pages.push_back(ReadPage(words, std::ssize(pages)));
    for (; kind == "frame"; kind = words.Next()) {
        std::vector<Sprite>& frames = sprites[std::string(words.Next())];
        frames.push_back(ReadFrame(words, pages));
    }
    // Catches a text cut short or a page listed after a frame.
    Require(kind == "end");
}

}  // namespace rune
