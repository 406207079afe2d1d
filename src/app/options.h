#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/math.h"

namespace rune {

/// What the command line asks of rune-tapper or rune-drive.
struct Options {
    std::string dataDir;
    std::optional<Vec2> size;
    bool verbose = false;

    bool fullscreen = false;

    std::uint64_t seed = 1;
    std::string script;
};

enum class Program { Game, Driver };

/// Nothing once --help or --version has been answered. Throws on a bad command line.
std::optional<Options> ParseOptions(Program program, int argc, char** argv);

}  // namespace rune
