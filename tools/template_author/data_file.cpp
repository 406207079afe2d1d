/*
 * Opens a gesture data file and feeds its lines to a callback, stopping at the first bad one.
 */
#include "template_author/data_file.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "hand/figures.h"

namespace rune {

void ReadDataFile(std::string_view name, const std::function<bool(SHAPE, std::istream&)>& read) {
    const std::string path = Figures::PathOf(name);
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);

    std::string line;
    // Skipped lines are counted too, so the number matches the file.
    for (int number = 1; std::getline(file, line); ++number) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first.starts_with('#')) continue;
        const auto shape = ShapeNamed(first);
        // An unknown shape short-circuits, so `read` never sees one.
        if (!shape || !read(*shape, words)) {
            throw std::runtime_error(fmt::format("{}:{}: malformed line", path, number));
        }
    }
}

}  // namespace rune
