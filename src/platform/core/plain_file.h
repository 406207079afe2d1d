#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace rune {

/// A file that was not taken. The message is one line that names the file and says why.
struct FileRefused : std::runtime_error {
    enum class Reason { Missing, NotAFile, TooLarge, Unreadable };

    FileRefused(Reason reason, const std::string& message)
        : std::runtime_error(message), reason(reason) {}

    Reason reason;
};

/// Files in places that anyone may fill: a pipe, a device or a folder found where a file should
/// be is refused before it can block or flood the program, and a file is measured before any of it
/// is read.
namespace PlainFile {

/// All the bytes of the regular file at `path`. Throws FileRefused, having read nothing, when it
/// is anything else or larger than `most` bytes.
std::string Read(const std::string& path, std::size_t most);
/// A descriptor that appends to the regular file at `path`, made when it is missing. The caller
/// closes it. Throws FileRefused when something else is there.
int OpenToAppend(const std::string& path);

}  // namespace PlainFile
}  // namespace rune
