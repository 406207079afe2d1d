#pragma once

#include "player/developer_settings.h"
#include "player/import_old_save.h"
#include "player/services/level_feedback.h"
#include "player/services/social_helper.h"

namespace rune {

/// What settings.toml may say. The defaults make a whole game that touches no network.
struct Settings {
    std::string oldSavePath = ImportOldSave::DEFAULT_PATH;
    std::string remoteSettingsAddress;
    std::string advertUnit = "house";
    bool askConsent = false;
    PageAddresses pages;
    FeedbackSettings mail;
    DeveloperSettings developer;

    /// Far more than every setting written out takes.
    static constexpr std::size_t MAX_FILE_BYTES = 64 * 1024;

    /// A missing file gives the defaults, and so does anything but a file of at most
    /// MAX_FILE_BYTES, with a notice. Throws StorageError, naming the line at fault.
    static Settings Load(const std::string& path);
};

}  // namespace rune
