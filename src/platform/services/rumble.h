#pragma once

#include "platform/services/haptics.h"

/// Haptic pulses through the first game pad that can rumble. Without one, nothing happens.
namespace rune::Rumble {

void Open();
void Play(Haptics::Pulse pulse);
void Close();

}  // namespace rune::Rumble
