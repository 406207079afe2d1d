#pragma once

#include <string>

#include "hand/stroke.h"
#include "recognition/shape.h"

/// The runes as the game prints them, from assets/gestures/figures.json.
namespace rune::Figures {

/// Every gesture that can be drawn.
std::vector<SHAPE> Shapes();
/// In the unit box, y up, from the usual start. Throws for a shape that has no figure.
const Stroke& Of(SHAPE shape);

/// Where the file called `name` of assets/gestures is.
std::string PathOf(std::string_view name);

}  // namespace rune::Figures
