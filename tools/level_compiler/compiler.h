#pragma once

#include <string_view>

#include "level/editor/level.h"

namespace rune {

/// Turns a source, as docs/levels.md describes it, into a level file. Throws std::runtime_error
/// with "FILE:LINE: reason".
PellmarEditor::Level CompileLevel(std::string_view source, std::string_view fileName);

}  // namespace rune
