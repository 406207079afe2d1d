#pragma once

#include <string>

namespace rune::art {

/// The CSS transform a share `t` of the way between two others. A function that only one of them
/// has grows from nothing.
std::string TweenTransform(const std::string& from, const std::string& to, double t);

/// Likewise for opacities; an empty one is opaque.
std::string TweenOpacity(const std::string& from, const std::string& to, double t);

}  // namespace rune::art
