/*
 * Drives adverts, consent, analytics, achievements and outgoing pages through the player's
 * helpers, then judges them by what reached the screen, the log and analytics.jsonl. Advert and
 * page requests are followed by played frames before their results are checked. Restart keeps the
 * folder, so answers and scores that were stored can be told from those held in memory.
 */
#include "platform/services/desktop.h"
#include "player/services/adwick_helper.h"
#include "player/services/social_helper.h"
#include "player/services/tessel_analytics_wrapper.h"
#include "services/services_test.h"

namespace rune {
namespace {

using LocalServices = ServicesTest;
using testing::ElementsAre;

TEST_F(LocalServices, OnlyAVideoWatchedToItsEndRewards) {
    std::vector<bool> outcomes;
    const auto watch = [&](int frames) {
        AdwickHelper::ShowRewardedAd([&](bool success) { outcomes.push_back(success); });
        Play(frames);
        Adverts::Click();
        Adverts::Close();
        Play(2);
    };
    watch(Adverts::VIDEO_SECONDS * 60);
    EXPECT_TRUE(AdwickHelper::IsRewardedReady());
    // One frame short of the end earns no reward. The third try puts no video on the screen, yet
    // its callback still hears false.
    watch(Adverts::VIDEO_SECONDS * 60 - 1);
    watch(1);

    EXPECT_THAT(outcomes, ElementsAre(true, false, false));
    EXPECT_EQ(shown, "video\nvideo\n");
    const std::string events = Read("analytics.jsonl");
    EXPECT_LT(events.find("rewarded_received_reward"), events.find("rewarded_closed"));
    for (const char* event : {"Rewarded Video", "rewarded_clicked", "rewarded_failed_to_play"})
        EXPECT_THAT(events, HasSubstr(event));
}

TEST_F(LocalServices, FailedLoadsBackOff) {
    AdwickHelper::ANDROID_ID_REWARDED = "unknown";
    for (int i = 0; i < 6; ++i) {
        AdwickHelper::LoadRewardedAd(true);
        Play(1);
    }
    EXPECT_THAT(logged, HasSubstr("too soon"));
    // Six tries have brought the delay to 80; the request for "house" below brings it back to 20.
    EXPECT_EQ(AdwickHelper::GetFailedAdDelay(), 80);
    AdwickHelper::ANDROID_ID_REWARDED = "house";
    AdwickHelper::LoadRewardedAd(true);
    Play(1);
    EXPECT_EQ(AdwickHelper::GetFailedAdDelay(), 20);
}

TEST_F(LocalServices, ConsentIsAskedUntilAnsweredAndARefusalHolds) {
    EXPECT_FALSE(Adverts::ShouldShowConsentDialog());
    Configure("adverts.ask_consent = true");
    EXPECT_TRUE(Adverts::ShouldShowConsentDialog() && Adverts::IsConsentDialogReady());
    Adverts::AnswerConsent(false);
    // The settings file still asks for consent, so only the kept answer can silence the question
    // after this restart.
    Restart();
    EXPECT_FALSE(Adverts::ShouldShowConsentDialog());
    AdwickHelper::ShowRewardedAd({});
    Play(1);
    EXPECT_THAT(Read("analytics.jsonl"), Not(HasSubstr("ad_data")));
}

TEST_F(LocalServices, AnalyticsReportsRejectionsAndStaysSmall) {
    // Counting up to and including the cap sends one event too many, and that one is turned down.
    for (int i = 0; i <= Analytics::MAX_EVENTS_OF_A_NAME_PER_HOUR; ++i)
        TesselAnalyticsWrapper::TrackModePlayed(MODE::TIMEATTACK);
    const std::string events = Read("analytics.jsonl");
    EXPECT_THAT(events, HasSubstr(R"({"event":"play_timeattack","message":"TooManyRequests"})"));
    // Equal first and last positions mean the refusal is not recorded twice.
    EXPECT_EQ(events.find("analytics_error"), events.rfind("analytics_error"));

    // A minute passes between events, so 1000 of them cover over 16 hours and offer 800,000
    // characters of message.
    for (int i = 0; i < 1000; ++i, now += 60)
        TesselAnalyticsWrapper::TrackEventWithMessage("long", std::string(800, 'x'));
    EXPECT_LE(Read("analytics.jsonl").size(), Analytics::MAX_FILE_BYTES);
    TesselAnalyticsWrapper::TrackEventWithMessage("huge", std::string(2000, 'x'));
    EXPECT_THAT(Read("analytics.jsonl"), HasSubstr("SizeLimitReached"));
}

TEST_F(LocalServices, AchievementsAreToldOnceAndBoardsKeepTheBest) {
    for (int i = 0; i < 12; ++i) {
        SocialHelper::ReportAchievement(SocialHelper::COMBO_3);
        // 5 and 12 share no factor, so i * 5 % 12 runs 0, 5, 10, 3 and so on, giving each score
        // from 0 to 11 once and out of order. The best ten are 11 down to 2.
        SocialHelper::ReportScore(i * 5 % 12, SocialHelper::BOARD_ZEN);
        Play(200);
    }
    EXPECT_EQ(shown, "Achievement: Hat Trick\n");
    Restart();
    const auto scores = GamesService::Leaderboards()[0].Scores();
    ASSERT_EQ(scores.size(), 10u);
    EXPECT_EQ(scores.front().value, 11);
    EXPECT_EQ(scores.back().value, 2);
}

TEST_F(LocalServices, OnlyWebAndStorePagesOpen) {
    Configure(
        "[pages]\nsite = 'https://example.org/'\nmore_games = 'file:///bin/sh'\nshare_link = "
        "'link'");
    std::vector<std::string> handed;
    // Both handlers fill one list, which also checks the order of the calls. They hold a reference
    // to that local, so they must be replaced before the test ends.
    Desktop::browser = Desktop::clipboard = [&](const std::string& text) {
        handed.push_back(text);
        return true;
    };
    SocialHelper::GetMoreGames();
    SocialHelper::OpenTermsPage();
    SocialHelper::RateGame();
    SocialHelper::ShareScore(42);
    Play(1);
    EXPECT_THAT(shown, HasSubstr("not available"));
    EXPECT_THAT(handed, ElementsAre("https://example.org/eula/",
                                    "market://details?id=com.pellmar.runetapper",
                                    testing::ContainsRegex("42.*#Pellmar link $")));
    Desktop::Attach();
}

}  // namespace
}  // namespace rune
