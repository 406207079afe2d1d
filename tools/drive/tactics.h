#pragma once

#include "recognition/shape.h"

namespace rune::drive {

/// What a player who knows the level's rules would draw now, going by what is on screen. NONE if
/// it is best to wait.
SHAPE ChooseGesture();

}  // namespace rune::drive
