#pragma once

#include <string_view>

/// Brief messages for the player, kept until there is a presenter to show them.
namespace rune::Notices {

void Post(std::string_view text);
/// Posts `text`, and writes it with the details to the standard error.
void Warn(std::string_view text, std::string_view details);
/// Once a frame: shows the next one, when the last has had time to be read.
void Poll();
void Clear();

}  // namespace rune::Notices
