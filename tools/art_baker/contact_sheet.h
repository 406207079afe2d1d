#pragma once

#include "art_baker/baker.h"

namespace rune::art {

/// Draws the sprites' frames in rows under their names, `zoom` pixels to a unit, as a PNG file.
void WriteContactSheet(std::span<const BakedSprite> sprites, const FrameCache& cache, double zoom,
                       const std::string& path);

}  // namespace rune::art
