#pragma once

#include <cstdint>
#include <string>

#include "app/services.h"

namespace rune {

/// The whole game without its window: what rune-tapper and rune-drive both run. One at a time.
class Game {
public:
    Game(const std::string& dataDir, std::uint64_t seed);
    /// Tells the scene that the program quits, and saves.
    ~Game();

    /// The first one also starts the scene, so the save can be set up until then.
    void Frame();
    void Save() { services.Save(); }

private:
    Services services;
    bool started = false;
};

}  // namespace rune
