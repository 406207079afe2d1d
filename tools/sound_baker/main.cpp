// Bakes one recipe of assets/sound into a folder of clips: 1.ogg, 2.ogg and so on.

#include <cstdio>
#include <filesystem>

#include "mastering.h"
#include "programs.h"
#include "synth.h"

namespace rune {
namespace {

namespace fs = std::filesystem;

constexpr int MONO = 1;
constexpr int STEREO = 2;
/// More than any layer has notes, so that no two notes of a sound share their noise.
constexpr unsigned SEEDS_PER_LAYER = 100;

// Adds left and right without halving, so a sample may pass 1; the caller divides by the peak.
Samples ToMono(const Samples& stereo) {
    Samples mono(stereo.size() / STEREO);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * i] + stereo[2 * i + 1];
    return mono;
}

Samples MakeEffect(const Recipe& recipe, const Samples& score, unsigned clip) {
    Samples mix;
    if (recipe.score) {
        const Samples mono = ToMono(score);
        // Brings the score to a peak of 1, the scale on which each layer's gain is set.
        MixInto(mix, mono, 0, 1 / Peak(mono));
    }
    // Numbering runs on from clip to clip: with three layers, clip 0 uses seeds from 100, 200 and
    // 300, and clip 1 from 400, 500 and 600.
    auto layerNumber = static_cast<unsigned>(clip * recipe.layers.size());
    for (const Layer& layer : recipe.layers) {
        AddLayer(mix, layer, recipe.clips[clip], ++layerNumber * SEEDS_PER_LAYER);
    }
    // The room comes before Tidy, which then trims the inaudible part of its tail.
    if (recipe.room > 0) AddRoom(mix, recipe.room);
    Tidy(mix);
    return mix;
}

void Bake(const fs::path& recipePath, const fs::path& folder, const fs::path& scratch) {
    // Reading comes first, so a malformed recipe throws before any old clip is removed.
    const Recipe recipe = Recipe::Read(recipePath);
    // `scratch` is a prefix for file names, so only its parent has to exist as a folder.
    fs::create_directories(scratch.parent_path());
    fs::create_directories(folder);
    // The recipe may have had more clips last time.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".ogg") fs::remove(entry);
    }

    Samples score;
    if (recipe.score) score = PlayScore(fs::path(recipePath).replace_extension("abc"), scratch);
    const bool music = recipe.loop > 0;
    // Doubling a whole count of frames keeps the length even, so folding never lays left over
    // right.
    if (music) FoldIntoLoop(score, STEREO * SampleCount(recipe.loop));

    for (unsigned clip = 0; clip < recipe.clips.size(); ++clip) {
        Samples samples = music ? score : MakeEffect(recipe, score, clip);
        SetLoudness(samples, recipe.level);
        WriteOgg(samples, music ? STEREO : MONO, folder / (std::to_string(clip + 1) + ".ogg"),
                 scratch);
    }
}

}  // namespace
}  // namespace rune

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: rune-sound-baker RECIPE OUTPUT_FOLDER SCRATCH_PREFIX\n", stderr);
        return 2;
    }
    try {
        rune::Bake(argv[1], argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
}
