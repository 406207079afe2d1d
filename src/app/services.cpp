#include "app/services.h"

#include "platform/services/desktop.h"
#include "platform/services/notices.h"
#include "platform/storage/store.h"
#include "player/lives_controller.h"
#include "player/save_data.h"
#include "player/services/social_helper.h"
#include "player/services/tessel_analytics_wrapper.h"

namespace rune {

Services::Services(const std::string& dataDir) : lock(dataDir) {
    Store::Open(dataDir);
    SaveData::Reset();
    LivesController::Reset();
    TesselAnalyticsWrapper::ResetGameStarted();
    Analytics::RecordTo(dataDir + "/analytics.jsonl");
    Desktop::Attach();
    // Ahead of the title's sign-in, since importing an old save can earn an achievement.
    SocialHelper::Activate();
}

Services::~Services() {
    GamesService::Reset();
    Analytics::RecordTo({});
    Store::Close();
    Notices::Clear();
}

void Services::Poll() {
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
