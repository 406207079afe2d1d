#pragma once

#include <string>

namespace rune {

/// What the keys and the window's focus did between two frames.
struct KeyEvents {
    /// Escape, or a phone's back key.
    bool back = false;
    bool focusLost = false;
    /// UTF-8, with '\b' for backspace and '\n' for enter.
    std::string typed;
};

struct Keyboard {
    static inline KeyEvents thisFrame;
    /// The window and the test driver write here.
    static inline KeyEvents nextFrame;
};

}  // namespace rune
