/*
 * Attaches a virtual joystick that counts rumble calls, then sends two haptic pulses with the
 * setting off and two with it on.
 */
#include <SDL.h>

#include "recognition/util.h"
#include "services/services_test.h"

namespace rune {
namespace {

using Vibration = ServicesTest;

TEST_F(Vibration, APadIsShakenOnlyWhileTheSettingIsOn) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    if (SDL_NumJoysticks() > 0) GTEST_SKIP() << "a real pad would take the pulses";

    // The callback is a plain function pointer and can capture nothing, so the count is static and
    // set to zero for repeated runs.
    static int pulses;
    pulses = 0;
    SDL_VirtualJoystickDesc pad{.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION};
    pad.Rumble = [](void*, Uint16 low, Uint16 high) {
        pulses += low > 0 || high > 0;
        return 0;
    };
    ASSERT_GE(SDL_JoystickAttachVirtualEx(&pad), 0) << SDL_GetError();

    for (const bool enabled : {false, true}) {
        SaveData::SetHapticEnabled(enabled);
        Util::HapticLow();
        Util::HapticMedium();
        // The count carries over between turns: 0 after the first, 2 after the second.
        EXPECT_EQ(pulses, enabled ? 2 : 0);
    }
    Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK);
}

}  // namespace
}  // namespace rune
