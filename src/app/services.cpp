/*
 * Starts and stops the save and the services around it for one run of the game. Much of their
 * state is static in other classes, so the constructor writes the settings into it and the
 * destructor resets it. In between, Poll and Save only forward.
 */
#include "app/services.h"

#include "app/settings.h"
#include "platform/services/desktop.h"
#include "platform/services/notices.h"
#include "platform/services/rumble.h"
#include "platform/storage/store.h"
#include "player/lives_controller.h"
#include "player/save_data.h"
#include "player/services/adwick_helper.h"
#include "player/services/remote_settings_manager.h"
#include "player/services/social_helper.h"
#include "player/services/tessel_analytics_wrapper.h"

namespace rune {
namespace {

// Each field is assigned even when the settings hold a default, so nothing from an earlier start
// shows through.
void Apply(const Settings& settings) {
    ImportOldSave::path = settings.oldSavePath;
    RemoteConfig::address = settings.remoteSettingsAddress;
    AdwickHelper::ANDROID_ID_REWARDED = settings.advertUnit;
    Adverts::Reset(settings.askConsent);
    SocialHelper::pages = settings.pages;
    LevelFeedback::settings = settings.mail;
    DeveloperSettings::current = settings.developer;
}

void ResetPlayer() {
    SaveData::Reset();
    LivesController::Reset();
    TesselAnalyticsWrapper::ResetGameStarted();
    RemoteSettingsManager::Reset();
    AdwickHelper::Reset();
}

void Pulse(Haptics::Pulse pulse) {
    // The player's choice is read at each pulse, so switching it takes effect at once.
    if (SaveData::IsHapticEnabled()) Rumble::Play(pulse);
}

}  // namespace

Services::Services(const std::string& dataDir) : lock(dataDir) {
    // Comes before the store is opened: if it throws, the destructor does not run, and only the
    // folder lock, already taken as a member, is released.
    Apply(Settings::Load(dataDir + "/settings.toml"));
    Store::Open(dataDir);
    ResetPlayer();
    Analytics::RecordTo(dataDir + "/analytics.jsonl");
    Desktop::Attach();
    Rumble::Open();
    Haptics::motor = Pulse;
    AdwickHelper::InitAds();
    // Ahead of the title's sign-in, since importing an old save can earn an achievement.
    SocialHelper::Activate();
}

Services::~Services() {
    RemoteConfig::Cancel();
    Adverts::Reset();
    // Unhooked before the rumble closes, so no later pulse is sent to it.
    Haptics::motor = nullptr;
    Rumble::Close();
    GamesService::Reset();
    Analytics::RecordTo({});
    Store::Close();
    Notices::Clear();
    ResetPlayer();
}

void Services::Poll() {
    RemoteConfig::Poll();
    Adverts::Poll();
    GamesService::Poll();
    Notices::Poll();
}

void Services::Save() {
    Store::Save();
}

std::string PlayerFolder() {
    return PreferenceFolder("Pellmar", "Rune Tapper");
}

}  // namespace rune
