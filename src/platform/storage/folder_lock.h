#pragma once

#include <string>

namespace rune {

/// Keeps a second game out of a folder for as long as it lives.
class FolderLock {
public:
    /// Makes the folder if need be. Throws StorageError.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

/// Where this system keeps a user's data for the named application. Throws StorageError.
std::string PreferenceFolder(const char* maker, const char* application);

}  // namespace rune
