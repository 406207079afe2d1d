/*
 * Guards a folder with a lock on its own descriptor, and finds the folder to save in. The
 * constructor takes the lock, and closing the descriptor gives it up.
 */
#include "platform/storage/folder_lock.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "platform/storage/storage_error.h"

namespace rune {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    // An error here is kept only to explain a failed open below.
    std::filesystem::create_directories(folder, error);
    // Locking the folder itself works where it is read-only, and leaves nothing after a crash.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw StorageError("cannot open " + folder + ": " +
                           (error ? error.message() : std::strerror(errno)));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // A constructor that throws runs no destructor, so the descriptor is closed by hand.
        close(descriptor);
        throw StorageError("another game is already using " + folder);
    }
}

FolderLock::~FolderLock() {
    close(descriptor);
}

std::string PreferenceFolder(const char* maker, const char* application) {
    char* path = SDL_GetPrefPath(maker, application);
    if (!path) throw StorageError(std::string("no folder to save in: ") + SDL_GetError());
    std::string folder = path;
    SDL_free(path);
    return folder;
}

}  // namespace rune
