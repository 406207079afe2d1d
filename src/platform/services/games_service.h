#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Achievements and leaderboards, kept in the player's own save.
namespace rune::GamesService {

struct Achievement {
    std::string id, title, description;

    bool IsUnlocked() const;
};

struct Score {
    int value = 0;
    std::string date;  ///< "2031-05-17"
};

struct Leaderboard {
    static constexpr std::size_t PLACES = 10;

    std::string id, title;

    /// The best first.
    std::vector<Score> Scores() const;
};

/// Says what there is to win. Reports of anything else are dropped.
void Activate(std::vector<Achievement> achievements, std::vector<Leaderboard> leaderboards);
std::span<const Achievement> Achievements();
std::span<const Leaderboard> Leaderboards();

/// Succeeds once the service is activated. The answer comes from Poll.
void SignIn(std::function<void(bool success)> done);
/// Starts the notice that an achievement has been won.
inline constexpr std::string_view UNLOCKED_NOTICE = "Achievement: ";

/// Tells the player, the first time.
void Unlock(std::string_view achievementId);
void PostScore(std::string_view leaderboardId, int score);

void Poll();
void Reset();

}  // namespace rune::GamesService
