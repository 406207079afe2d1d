#pragma once

#include "recipe.h"

namespace rune {

/// Both of these run other programs, and use files whose names start with `scratch` to do it.

/// Plays an ABC file on sampled instruments, in interleaved stereo.
Samples PlayScore(const std::string& abcPath, const std::string& scratch);
void WriteOgg(const Samples& samples, int channels, const std::string& path,
              const std::string& scratch);

}  // namespace rune
