#pragma once

#include <string>
#include <vector>

#include "art_baker/sheet.h"

namespace rune::art {

/// One frame as an SVG document that refers to no other file, and where to render it.
struct Drawing {
    std::string svg;
    Box box;
    int width, height;  ///< In pixels.
    bool trim;
};

/// Poses the recipe's source once for each frame. Imports that are not beside the source are looked
/// for in `artFolder`.
std::vector<Drawing> Draw(const Recipe& recipe, const std::string& artFolder);

}  // namespace rune::art
