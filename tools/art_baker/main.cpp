/*
 * Command line for baking atlases and drawing contact sheets. Run picks the frame cache and hands
 * over to a command; both commands read the recipes and bake their frames before writing any
 * output. Failures travel as exceptions to main, which prints them and returns a failing exit
 * code.
 */
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <fmt/core.h>

#include "art_baker/baker.h"
#include "art_baker/contact_sheet.h"

namespace rune::art {
namespace {

constexpr const char* USAGE =
    "usage: rune-art-baker ART WORK bake OUTPUT\n"
    "       rune-contact-sheet FILE.png [--zoom PIXELS_A_UNIT] PREFIX...";
constexpr double DEFAULT_ZOOM = 2;

using Arguments = std::span<const std::string>;

void Show(const std::string& art, const FrameCache& cache, const std::string& file,
          Arguments prefixes) {
    double zoom = DEFAULT_ZOOM;
    if (const auto option = std::ranges::find(prefixes, "--zoom"); option != prefixes.end()) {
        // A missing number and one that atof cannot read both become 0, which the check below
        // rejects.
        zoom = option + 1 != prefixes.end() ? std::atof(option[1].c_str()) : 0;
    }
    if (!file.ends_with(".png") || zoom <= 0) throw std::runtime_error(USAGE);

    std::vector<Recipe> recipes = ReadSheets(art);
    // With no prefixes at all, none_of holds for every recipe and the error below follows.
    std::erase_if(recipes, [&](const Recipe& recipe) {
        return std::ranges::none_of(prefixes,
                                    [&](auto& prefix) { return recipe.name.starts_with(prefix); });
    });
    if (recipes.empty()) throw std::runtime_error("no sprite's name starts like that");
    WriteContactSheet(BakeFrames(recipes, art, cache), cache, zoom, file);
}

void Run(Arguments arguments) {
    if (arguments.size() < 4) throw std::runtime_error(USAGE);
    const std::string &art = arguments[0], &work = arguments[1];
    const std::string &command = arguments[2], &output = arguments[3];
    const char* shared = std::getenv("RUNE_ART_CACHE");
    // An empty variable counts as unset, which leaves the frames under the work folder.
    const FrameCache cache(shared && *shared ? shared : work + "/frames");

    if (command == "bake") {
        WriteAtlases(BakeFrames(ReadSheets(art), art, cache), cache, work, output);
    } else if (command == "show") {
        Show(art, cache, output, arguments.subspan(4));
    } else {
        throw std::runtime_error(USAGE);
    }
}

}  // namespace
}  // namespace rune::art

int main(int argc, char** argv) {
    try {
        // The temporary vector lives until Run returns, so the spans into it stay valid.
        rune::art::Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
