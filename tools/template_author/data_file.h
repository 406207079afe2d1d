#pragma once

#include <functional>
#include <iosfwd>

#include "recognition/shape.h"

namespace rune {

/// Hands `read` the shape that starts each line of a file in assets/gestures, and the rest of the
/// line; comments and blank lines are skipped. Throws, naming the line, if `read` returns false.
void ReadDataFile(std::string_view name, const std::function<bool(SHAPE, std::istream&)>& read);

}  // namespace rune
