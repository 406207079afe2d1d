#pragma once

#include <stdexcept>

namespace rune {

/// The player's folder cannot be used. The message is one line, fit for the player.
struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace rune
