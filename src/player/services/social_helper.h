#pragma once

#include "platform/services/games_service.h"

namespace rune {

/// The maker's addresses. One that is empty gives a notice instead of a page.
struct PageAddresses {
    /// Where "/privacy/" and "/eula/" are.
    std::string site;
    std::string moreGames;
    std::string shareLink;
};

/// The game's achievements, leaderboards, shared scores and web pages.
class SocialHelper {
public:
    static constexpr const char* APPLICATION_ID = "com.pellmar.runetapper";
    static constexpr const char* HUGE_SHAPE = "com.pellmar.runetapper.hugeshape";
    static constexpr const char* ALL_SPELLS_UNLOCKED = "com.pellmar.runetapper.allspellunlocked";
    static constexpr const char* SHAPES_DRAWN = "com.pellmar.runetapper.shapesdrawn";
    static constexpr const char* KILL_KNIGHTS = "com.pellmar.runetapper.killknights";
    static constexpr const char* COMBO_2 = "com.pellmar.runetapper.combo2";
    static constexpr const char* COMBO_3 = "com.pellmar.runetapper.combo3";
    static constexpr const char* COMBO_4 = "com.pellmar.runetapper.combo4";
    static constexpr const char* BOARD_ZEN = "com.pellmar.runetapper.scorezen";
    static constexpr const char* BOARD_CLASSIC = "com.pellmar.runetapper.score";
    static constexpr const char* BOARD_INSANE = "com.pellmar.runetapper.scoreinsane";

    static inline PageAddresses pages;

    /// Tells the games service what there is to win.
    static void Activate();
    static void Authenticate();
    static void ProcessAuthentication(bool success);
    static void ProcessLoadedAchievements(std::span<const GamesService::Achievement> achievements);
    static void ReportAchievement(std::string_view achievement);
    static void ReportScore(int score, std::string_view boardId);
    static void ShowAchievements();
    static void ShowLeaderboards();

    static void RateGame();
    static void GetMoreGames();
    static void OpenPrivacyPage();
    static void OpenTermsPage();
    static void ShareScore(int score);
};

}  // namespace rune
