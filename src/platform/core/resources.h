#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace rune {

/// A packaged resource is missing or damaged. The message is one line, fit for the player.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The files packaged with the game, found in ../share/rune-tapper from the executable.
namespace Resources {

/// Where they are looked for from now on: a folder laid out as the packaged one is, for files that
/// are not packaged. Empty for the packaged folder again.
void UseFolder(std::string folder);
/// The one in use.
std::string Folder();

/// Where the resource called `name` ("Levels/zen") is, whether or not it exists.
std::string PathOf(std::string_view name);
bool Exists(std::string_view name);
/// All its bytes. Throws ResourceError, and reads nothing of one larger than `most` bytes.
std::string Read(std::string_view name, std::size_t most = SIZE_MAX);

}  // namespace Resources
}  // namespace rune
