#pragma once

#include "platform/scene/object.h"

namespace rune {

/// Continue, restart or quit. The last two play the panel's way out before their wipe.
class PausePopUp : public Component {
public:
    static void ContinuePressed();
    void RestartPressed() { Leave("restart", "Restart"); }
    void ExitPressed() { Leave("quit", "Close"); }

    static void AfterRestartAnimCallback();
    static void AfterQuitAnimCallback();

private:
    void Leave(const char* reason, const char* trigger);
};

}  // namespace rune
