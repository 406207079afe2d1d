#include "platform/services/rumble.h"

#include <SDL.h>

namespace rune::Rumble {
namespace {

constexpr Uint16 LIGHT_STRENGTH = 0x5000;
constexpr Uint16 HEAVY_STRENGTH = 0xC000;
constexpr Uint32 LIGHT_MILLISECONDS = 30;
constexpr Uint32 HEAVY_MILLISECONDS = 80;

bool started = false;
SDL_Joystick* pad = nullptr;

/// Pads come and go, so this is asked at each pulse.
SDL_Joystick* FindPad() {
    if (pad && SDL_JoystickGetAttached(pad)) return pad;
    if (pad) SDL_JoystickClose(pad);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        pad = SDL_JoystickOpen(i);
        if (pad && SDL_JoystickHasRumble(pad)) return pad;
        if (pad) SDL_JoystickClose(pad);
    }
    return pad = nullptr;
}

}  // namespace

void Open() {
    // Only the window's event loop ends a pulse, and a game without one should shake nothing.
    if (!started && SDL_WasInit(SDL_INIT_VIDEO))
        started = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
}

void Play(Haptics::Pulse pulse) {
    Open();
    if (!started || !FindPad()) return;
    if (pulse == Haptics::Pulse::Light) {
        SDL_JoystickRumble(pad, 0, LIGHT_STRENGTH, LIGHT_MILLISECONDS);
    } else {
        SDL_JoystickRumble(pad, HEAVY_STRENGTH, HEAVY_STRENGTH, HEAVY_MILLISECONDS);
    }
}

void Close() {
    if (pad) SDL_JoystickClose(pad);
    if (started) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    pad = nullptr;
    started = false;
}

}  // namespace rune::Rumble
