/*
 * Hands achievements, scores, web pages and shared boasts to the platform's services, with the
 * page addresses as its only state. Authenticate describes the achievements and boards to the
 * games service before signing in. The result comes back through ProcessAuthentication, which does
 * no more than log it and the number of achievements.
 */
#include "player/services/social_helper.h"

#include <array>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/services/desktop.h"
#include "platform/services/service_presenter.h"

namespace rune {
namespace {

// ShareScore puts the score where {0} stands. The texts are parsed at run time, so a stray brace
// would throw when that text is picked, not fail the build.
constexpr std::array SHARE_TEXTS = {
    "Just got {0} on Rune Tapper! Great score honest! #Pellmar",
    "Nobody can beat {0}….I rule at Rune Tapper! #Pellmar",
    "I’m a Balloon Popping Master! Just scored {0} on Rune Tapper! #Pellmar",
    "My fingers are on fire… just got  {0} on Rune Tapper! #Pellmar",
    "I just got {0} on Rune Tapper! My poor fingers! #Pellmar",
    "I’m a wizard at this! {0} on Rune Tapper! #Pellmar",
};

void OpenOnSite(const char* path) {
    std::string site = SocialHelper::pages.site;
    // One trailing slash is dropped because the paths begin with their own, which would otherwise
    // double it.
    if (site.ends_with('/')) site.pop_back();
    // An empty site is passed on as it is. Adding the path would make it non-empty and hide that
    // no address is set.
    Desktop::OpenPage(site.empty() ? site : site + path);
}

}  // namespace

void SocialHelper::Activate() {
    GamesService::Activate(
        {
            {KILL_KNIGHTS, "Knight Fall", "Reach 10 points with a combo"},
            {COMBO_2, "Double Trouble", "Clear 2 foes with one rune"},
            {COMBO_3, "Hat Trick", "Clear 3 foes with one rune"},
            {COMBO_4, "Four of a Kind", "Clear 4 foes with one rune"},
            {HUGE_SHAPE, "Grand Gesture", "Draw across the whole sky"},
            {ALL_SPELLS_UNLOCKED, "Archmage", "Unlock every spell"},
            {SHAPES_DRAWN, "Rune Master", "Draw 10,000 runes"},
        },
        {{BOARD_ZEN, "Zen"}, {BOARD_CLASSIC, "Classic"}, {BOARD_INSANE, "Insane"}});
}

void SocialHelper::Authenticate() {
    // Comes first so that the achievements are already described when the sign-in callback asks
    // for them.
    Activate();
    GamesService::SignIn(ProcessAuthentication);
}

void SocialHelper::ProcessAuthentication(bool success) {
    if (!success) return Log("Failed to authenticate");
    Log("Authenticated, checking achievements");
    ProcessLoadedAchievements(GamesService::Achievements());
}

void SocialHelper::ProcessLoadedAchievements(
    std::span<const GamesService::Achievement> achievements) {
    if (achievements.empty()) return Log("Error: no achievements found!");
    Log("Got {} achievements", achievements.size());
}

void SocialHelper::ReportAchievement(std::string_view achievement) {
    GamesService::Unlock(achievement);
}

void SocialHelper::ReportScore(int score, std::string_view boardId) {
    GamesService::PostScore(boardId, score);
}

void SocialHelper::ShowAchievements() {
    // Does nothing when there is no current presenter.
    if (ServicePresenter::current) ServicePresenter::current->ShowAchievements();
}

void SocialHelper::ShowLeaderboards() {
    if (ServicePresenter::current) ServicePresenter::current->ShowLeaderboards();
}

void SocialHelper::RateGame() {
    // The market scheme leads to the game's page in the store app on Android.
    Desktop::OpenPage(std::string("market://details?id=") + APPLICATION_ID);
}

void SocialHelper::GetMoreGames() {
    Log("GET MORE GAMES....");
    Desktop::OpenPage(pages.moreGames);
}

void SocialHelper::OpenPrivacyPage() {
    OpenOnSite("/privacy/");
}

void SocialHelper::OpenTermsPage() {
    OpenOnSite("/eula/");
}

void SocialHelper::ShareScore(int score) {
    const std::string boast = fmt::format(fmt::runtime(Random::Pick(SHARE_TEXTS)), score);
    // The boast goes in as an argument, so it is not parsed as a format a second time.
    Desktop::Share(fmt::format("{} {} ", boast, pages.shareLink));
}

}  // namespace rune
