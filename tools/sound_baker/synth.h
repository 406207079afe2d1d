#pragma once

#include "recipe.h"

namespace rune {

/// Adds every note of the layer to `mix`, `semitones` higher than written. The same `seed` gives
/// the same noise.
void AddLayer(Samples& mix, const Layer& layer, double semitones, unsigned seed);

}  // namespace rune
