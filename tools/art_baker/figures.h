#pragma once

#include <string>

namespace rune::art {

/// Turns the gestures' figures (JSON: names to points in the unit square, y up) into SVG
/// definitions: a polyline "figure-NAME" for each, 20 units across and centred on the origin.
std::string FiguresAsSvg(const std::string& json);

}  // namespace rune::art
