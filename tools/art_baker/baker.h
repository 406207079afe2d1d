#pragma once

#include <span>
#include <string>
#include <vector>

#include "art_baker/frame.h"

namespace rune::art {

/// A sprite whose frames are in the cache.
struct BakedSprite {
    Recipe recipe;
    std::vector<std::string> keys;
};

/// Renders those frames that the cache lacks, and warns of any that their boxes cut off.
std::vector<BakedSprite> BakeFrames(std::span<const Recipe> recipes, const std::string& artFolder,
                                    const FrameCache& cache);

/// Brings the pages and the index in `output` up to date, keeping its notes in `workFolder`.
void WriteAtlases(std::span<const BakedSprite> sprites, const FrameCache& cache,
                  const std::string& workFolder, const std::string& output);

}  // namespace rune::art
