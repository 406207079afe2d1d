/*
 * Turns resource names into paths below one folder, the packaged one unless another is chosen, and
 * reads the files there. Each lookup asks Folder again, so a change of folder affects the very
 * next call.
 */
#include "platform/core/resources.h"

#include <filesystem>

#include "platform/core/plain_file.h"

namespace rune::Resources {
namespace {

std::string chosen;  ///< Empty for the packaged folder.

}  // namespace

void UseFolder(std::string folder) {
    chosen = std::move(folder);
}

std::string Folder() {
    // Worked out once, from the executable's real path: /opt/game/bin/play gives
    // /opt/game/share/rune-tapper.
    static const std::filesystem::path packaged =
        std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
        "share/rune-tapper";
    return chosen.empty() ? packaged.string() : chosen;
}

std::string PathOf(std::string_view name) {
    return std::filesystem::path(Folder()) / name;
}

bool Exists(std::string_view name) {
    // Taking the error code makes a failed lookup answer false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(name), ignored);
}

std::string Read(std::string_view name, std::size_t most) {
    const std::string path = PathOf(name);
    try {
        return PlainFile::Read(path, most);
    } catch (const FileRefused& refusal) {
        // Turns each reason into a ResourceError with the path, so callers need not know
        // FileRefused.
        switch (refusal.reason) {
            case FileRefused::Reason::Missing:
            case FileRefused::Reason::NotAFile: throw ResourceError("missing resource " + path);
            case FileRefused::Reason::TooLarge: throw ResourceError("too large a resource " + path);
            case FileRefused::Reason::Unreadable: break;
        }
        throw ResourceError("cannot read " + path);
    }
}

}  // namespace rune::Resources
