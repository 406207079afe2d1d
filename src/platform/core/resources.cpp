#include "platform/core/resources.h"

#include <filesystem>
#include <fstream>

namespace rune::Resources {

std::string PathOf(std::string_view name) {
    static const std::filesystem::path root =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
        "share/rune-tapper";
    return root / name;
}

bool Exists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(name), ignored);
}

std::string Read(std::string_view name, std::size_t most) {
    const std::string path = PathOf(name);
    if (!Exists(name)) throw ResourceError("missing resource " + path);

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw ResourceError("cannot read " + path);
    if (size > most) throw ResourceError("too large a resource " + path);
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) throw ResourceError("cannot read " + path);
    return bytes;
}

}  // namespace rune::Resources
