#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace rune {

/// A line drawn without lifting the finger.
using Stroke = std::vector<Vec2>;

/// The point `index` of the way along a stroke, where whole numbers are its own points. Beyond
/// either end the stroke runs straight on.
Vec2 PointAt(const Stroke& stroke, float index);

/// `count` points that share out `costs`, the time or length of each step of `stroke`, equally.
Stroke Resampled(const Stroke& stroke, const std::vector<float>& costs, int count);
/// `count` points equally far apart along `stroke`.
Stroke Resampled(const Stroke& stroke, int count);

/// Reads "x,y".
std::optional<Vec2> ParsePoint(std::string_view text);

}  // namespace rune
