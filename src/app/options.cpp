/*
 * Turns the command line into Options, for the game or for the scripted driver, which share some
 * flags and differ in the rest. CLI11 fills most fields directly, while the size arrives as text
 * and is checked here.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

namespace rune {
namespace {

constexpr int SMALLEST_SIDE = 100;
constexpr int LARGEST_SIDE = 8192;

Vec2 ParseSize(const std::string& text) {
    std::istringstream in(text);
    int width = 0, height = 0;
    char between = 0;
    // For 640x1140 this reads 640, then one character, then 1140, and the text must end there:
    // 640x1140px is refused, as is 640*1140.
    const bool read = in >> width >> between >> height && between == 'x' && in.eof();
    // Both sides must lie within the limits, which are themselves allowed: 100x8192 passes, 99x500
    // does not.
    if (!read || std::min(width, height) < SMALLEST_SIDE ||
        std::max(width, height) > LARGEST_SIDE) {
        throw std::runtime_error("--size takes WIDTHxHEIGHT in pixels, such as 640x1140");
    }
    return {width, height};
}

}  // namespace

std::optional<Options> ParseOptions(Program program, int argc, char** argv) {
    Options options;
    std::string size;
    const bool game = program == Program::Game;
    CLI::App app(game ? "Rune Tapper: draw the runes, pop the balloons."
                      : "Plays Rune Tapper from a script, without a window.");
    app.set_version_flag("--version", "Rune Tapper " RUNE_VERSION);
    app.add_option("--data-dir", options.dataDir,
                   game ? "The folder of the save and the settings"
                        : "The folder of the save and the settings; a fresh one if none is named")
        ->type_name("DIR");
    app.add_option("--size", size,
                   game ? "The window's size in pixels"
                        : "The size in pixels of the picture that it plays and shoots")
        ->type_name("WxH");
    app.add_flag("--verbose", options.verbose, "Print the debug log");
    if (game) {
        app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    } else {
        app.add_option("--seed", options.seed, "Of the random numbers");
        app.add_option("script", options.script, "Standard input if none is named");
    }

    try {
        // Help and version requests arrive as CLI::Success, which exit() prints; other parse
        // errors pass on to the caller.
        app.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        app.exit(answer);
        return std::nullopt;
    }
    // Without --size the field stays empty rather than holding a default.
    if (app.count("--size") > 0) options.size = ParseSize(size);
    return options;
}

}  // namespace rune
