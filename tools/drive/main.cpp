/*
 * Runs a script against one Driver a line at a time, from the file named in the options or else
 * from standard input. The first line that fails ends the run: Run adds its number and text to the
 * message, and main logs it and returns 1.
 */
#include <fstream>
#include <iostream>

#include "app/options.h"
#include "commands.h"
#include "driver.h"
#include "platform/core/log.h"

namespace rune::drive {
namespace {

void Run(const Options& options) {
    std::ifstream file;
    // Opened before the Driver is made, so that a wrong path fails before a game starts.
    if (!options.script.empty()) {
        file.open(options.script);
        if (!file) throw std::runtime_error("cannot read " + options.script);
    }
    Driver driver(options);
    std::istream& script = file.is_open() ? file : std::cin;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunCommand(driver, line);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

}  // namespace
}  // namespace rune::drive

int main(int argc, char** argv) {
    try {
        const auto options = rune::ParseOptions(rune::Program::Driver, argc, argv);
        if (options && options->verbose) rune::SetLogSink(rune::LogToStandardError);
        // An empty result without an exception leaves nothing to run and still counts as success.
        if (options) rune::drive::Run(*options);
        return 0;
    } catch (const std::exception& error) {
        rune::LogToStandardError(fmt::format("rune-drive: {}", error.what()));
        return 1;
    }
}
