#pragma once

#include <string_view>

namespace rune {

/// Draws the screens of the outside services, above everything else. The services keep the rules.
class ServicePresenter {
public:
    /// The newest living presenter, or null.
    static inline ServicePresenter* current = nullptr;

    ServicePresenter() { current = this; }
    ServicePresenter(const ServicePresenter&) = delete;
    ServicePresenter& operator=(const ServicePresenter&) = delete;
    virtual ~ServicePresenter() {
        if (current == this) current = nullptr;
    }

    /// A sentence or two that take no presses and go away by themselves.
    virtual void ShowNotice(std::string_view text) = 0;
    /// Ends with Adverts::AnswerConsent.
    virtual void ShowConsentDialog() = 0;
    /// Plays along with Adverts::Progress until the player's press calls Adverts::Close.
    virtual void ShowVideo() = 0;
    /// Lists GamesService::Achievements.
    virtual void ShowAchievements() = 0;
    /// Lists GamesService::Leaderboards.
    virtual void ShowLeaderboards() = 0;
};

}  // namespace rune
