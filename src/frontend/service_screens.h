#pragma once

#include "platform/graphics/text.h"
#include "platform/services/service_presenter.h"
#include "platform/ui/slider.h"

namespace rune {

/// Shows the outside services' screens below its object. Each destroys itself when it is done.
class ServiceScreens : public Component, public ServicePresenter {
public:
    Template noticePrefab, consentPrefab, videoPrefab, achievementsPrefab, leaderboardsPrefab;

    void ShowNotice(std::string_view text) override;
    void ShowConsentDialog() override { GetObject().AddChild(consentPrefab); }
    void ShowVideo() override { GetObject().AddChild(videoPrefab); }
    void ShowAchievements() override { GetObject().AddChild(achievementsPrefab); }
    void ShowLeaderboards() override { GetObject().AddChild(leaderboardsPrefab); }

private:
    Handle<Object> notice;
};

/// Follows the rewarded video's progress, and goes when the video is closed.
class VideoScreen : public Component {
public:
    Handle<Slider> gauge;
    Handle<Object> shownWhilePlaying, shownWhenEarned;

    void OnFrame() override;
};

}  // namespace rune
