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

    /// A missing file gives the defaults. Throws StorageError, naming the line at fault.
    static Settings Load(const std::string& path);
};

}  // namespace rune
