#pragma once

namespace rune {

/// Defines the sorting layers, registers the named scenes and creates what the game starts with.
void StartScenes();

}  // namespace rune
