#pragma once

#include <functional>
#include <string>

namespace rune {

/// Hands things to the other programs on the player's machine.
class Desktop {
public:
    /// Each says whether it worked. Left empty, nothing outside the game is touched.
    static inline std::function<bool(const std::string& address)> browser;
    static inline std::function<bool(const std::string& text)> clipboard;

    /// Uses the system's browser and clipboard, provided that the game has a real window by then.
    static void Attach();
    /// Opens an http, https or market address. Anything else gives a notice.
    static void OpenPage(const std::string& address);
    static void Share(const std::string& text);
};

}  // namespace rune
