#pragma once

#include <string>

#include "platform/storage/folder_lock.h"

namespace rune {

/// Holds the player's folder open, with the save and every outside service set up from it.
class Services {
public:
    /// Throws std::runtime_error, with a line fit for the player.
    explicit Services(const std::string& dataDir);
    ~Services();

    /// Once a frame: delivers the services' callbacks.
    void Poll();
    void Save();

private:
    FolderLock lock;
};

/// Where the save and the settings are, unless the command line says otherwise.
std::string PlayerFolder();

}  // namespace rune
