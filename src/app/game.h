#pragma once

#include <cstdint>
#include <string>

#include "app/services.h"
#include "platform/window/window.h"

namespace rune {

/// The widest picture that the art covers, a tablet's: a wider window shows it framed.
inline constexpr float WIDEST_PICTURE = 3.f / 4;

/// The options given, with the shape and the frame that every window of the game has.
Window::Options GameWindow(Window::Options options);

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
