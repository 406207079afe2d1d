/*
 * Searches the source folders for string literals that look like sprite names and checks that the
 * library has each one, so a misspelled name fails here and not on screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/graphics/sprite_library.h"

namespace rune {
namespace {

// Accepts "ui/panel". Patterns such as "spell/{}/symbol" fail on their braces, and included
// headers on their dot.
bool IsPath(const std::string& text) {
    return text.find('/') != text.npos && !text.starts_with('/') && !text.ends_with('/') &&
           text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_/") == text.npos;
}

// Names that the code puts together are met by the tests that show every look, costume and theme.
TEST(SpriteNames, EveryNameSpelledOutInTheCodeIsBaked) {
    int names = 0;
    for (const char* layer : {"/game", "/frontend", "/templates", "/app"}) {
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::string(SOURCE_DIR) + layer)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream file(entry.path());
            // Splitting at quotes gives code and literal by turns. A literal next to a plus is
            // just a piece of a name, so it is skipped.
            for (std::string code, text;
                 std::getline(file, code, '"') && std::getline(file, text, '"');) {
                if (!IsPath(text) || code.ends_with("+ ") || (file >> std::ws).peek() == '+')
                    continue;
                ++names;
                EXPECT_TRUE(SpriteLibrary::Has(text)) << text << " in " << entry.path();
            }
        }
    }
    // Without this, a search that finds nothing would pass.
    EXPECT_GT(names, 100) << "the search has stopped finding them";
}

}  // namespace
}  // namespace rune
