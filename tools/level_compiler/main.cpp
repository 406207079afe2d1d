/*
 * Compiles one level source file to bytes and writes them out, reporting failures on stderr with
 * exit code 1.
 */
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "compiler.h"

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("usage: rune-compile-level SOURCE OUTPUT");
        std::ostringstream source;
        // Inserting a stream buffer that yields no characters sets failbit, so this also catches
        // an empty source.
        if (!(source << std::ifstream(argv[1]).rdbuf()))
            throw std::runtime_error(fmt::format("cannot read {}", argv[1]));

        const std::string bytes = rune::CompileLevel(source.str(), argv[1]).SerializeToBytes();
        // Flushing first lets the test see a failed write.
        if (!(std::ofstream(argv[2], std::ios::binary) << bytes << std::flush)) {
            throw std::runtime_error(fmt::format("cannot write {}", argv[2]));
        }
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
