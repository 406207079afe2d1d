#include "platform/core/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include <fmt/core.h>

namespace rune::PlainFile {
namespace {

using Reason = FileRefused::Reason;

/// Opening never waits for the other end of a pipe, nor makes a terminal ours.
constexpr int OPEN_FLAGS = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr mode_t NEW_FILE_MODE = 0666;

/// The path as it can stand in one line of text.
std::string Shown(const std::string& path) {
    std::string shown = path;
    std::ranges::replace_if(
        shown, [](unsigned char c) { return c < ' ' || c == 0x7f; }, '?');
    return shown;
}

[[noreturn]] void Refuse(Reason reason, const std::string& path, std::string_view why) {
    throw FileRefused(reason, fmt::format("{} {}", Shown(path), why));
}

[[noreturn]] void RefuseFor(int error, const std::string& path) {
    if (error == ENOENT || error == ENOTDIR) Refuse(Reason::Missing, path, "does not exist");
    Refuse(Reason::Unreadable, path, fmt::format("cannot be opened: {}", std::strerror(error)));
}

std::string_view KindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

void RequireFile(const struct stat& info, std::size_t most, const std::string& path) {
    if (!S_ISREG(info.st_mode))
        Refuse(Reason::NotAFile, path, fmt::format("is {}, not a file", KindOf(info.st_mode)));
    if (static_cast<std::size_t>(info.st_size) > most) {
        Refuse(Reason::TooLarge, path,
               fmt::format("is too large: {} bytes, where {} is the most", info.st_size, most));
    }
}

/// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int Get() const { return number; }
    int Release() { return std::exchange(number, -1); }

private:
    int number;
};

/// What is at the path, or what was opened when `descriptor` is given.
struct stat StatusOf(const std::string& path, int descriptor = -1) {
    struct stat info {};
    if ((descriptor < 0 ? stat(path.c_str(), &info) : fstat(descriptor, &info)) != 0)
        RefuseFor(errno, path);
    return info;
}

}  // namespace

std::string Read(const std::string& path, std::size_t most) {
    // Looking first means that a device is not even opened. What was opened is looked at again,
    // since something else may have been put in its place meanwhile.
    RequireFile(StatusOf(path), most, path);
    const Descriptor file(open(path.c_str(), O_RDONLY | OPEN_FLAGS));
    if (file.Get() < 0) RefuseFor(errno, path);
    const struct stat info = StatusOf(path, file.Get());
    RequireFile(info, most, path);

    // Only what was measured is read, even of a file that is growing.
    std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            Refuse(Reason::Unreadable, path,
                   fmt::format("cannot be read: {}", std::strerror(errno)));
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

int OpenToAppend(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) RequireFile(info, SIZE_MAX, path);
    Descriptor file(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | OPEN_FLAGS, NEW_FILE_MODE));
    if (file.Get() < 0) RefuseFor(errno, path);
    RequireFile(StatusOf(path, file.Get()), SIZE_MAX, path);
    return file.Release();
}

}  // namespace rune::PlainFile
