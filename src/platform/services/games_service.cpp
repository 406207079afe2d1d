/*
 * Keeps achievements and leaderboards on the player's machine. Activate supplies the lists of what
 * exists, which live in memory, while what the player has won is read from the Store whenever it
 * is asked for. Unlock and PostScore look the id up in those lists, then write and save at once.
 * Sign-ins are queued and answered by Poll.
 */
#include "platform/services/games_service.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "platform/core/wall_clock.h"
#include "platform/services/notices.h"
#include "platform/storage/store.h"

namespace rune::GamesService {
namespace {

std::vector<Achievement> knownAchievements;
std::vector<Leaderboard> knownLeaderboards;
std::vector<std::function<void(bool)>> signIns;
bool activated = false;

// Achievements and leaderboards share these keys, so no two may have the same id. "consent" is
// taken as well, by Adverts.
std::string KeyOf(const std::string& id) {
    return Store::SERVICE_PREFIX + id;
}

}  // namespace

bool Achievement::IsUnlocked() const {
    return Store::GetInt(KeyOf(id)) == 1;
}

std::vector<Score> Leaderboard::Scores() const {
    std::vector<Score> scores;
    std::istringstream lines(Store::GetString(KeyOf(id)));
    // Each line is a value, a space and a date, such as "1200 2031-05-17". Reading stops at the
    // first entry that does not fit.
    for (Score score; lines >> score.value >> score.date;) scores.push_back(score);
    return scores;
}

void Activate(std::vector<Achievement> achievements, std::vector<Leaderboard> leaderboards) {
    knownAchievements = std::move(achievements);
    knownLeaderboards = std::move(leaderboards);
    activated = true;
}

// A view of the list itself, so it must not be held across Activate or Reset.
std::span<const Achievement> Achievements() {
    return knownAchievements;
}

std::span<const Leaderboard> Leaderboards() {
    return knownLeaderboards;
}

void SignIn(std::function<void(bool)> done) {
    signIns.push_back(std::move(done));
}

void Unlock(std::string_view achievementId) {
    const auto found = std::ranges::find(knownAchievements, achievementId, &Achievement::id);
    if (found == knownAchievements.end() || found->IsUnlocked()) return;
    Store::SetInt(KeyOf(found->id), 1);
    Store::Save();
    Notices::Post(std::string(UNLOCKED_NOTICE) + found->title);
}

void PostScore(std::string_view leaderboardId, int score) {
    const auto board = std::ranges::find(knownLeaderboards, leaderboardId, &Leaderboard::id);
    if (board == knownLeaderboards.end()) return;

    std::vector<Score> scores = board->Scores();
    // The list runs downwards, and an equal score goes after the older ones: 70 posted to 90, 70,
    // 50 lands just before the 50.
    const auto place = std::ranges::upper_bound(scores, score, std::greater{}, &Score::value);
    scores.insert(place, {score, WallClock::Format(WallClock::Now(), "%F")});
    // A score too low for a full board is put in eleventh and cut off again here.
    if (scores.size() > Leaderboard::PLACES) scores.resize(Leaderboard::PLACES);

    std::string lines;
    for (const Score& kept : scores) lines += std::to_string(kept.value) + ' ' + kept.date + '\n';
    Store::SetString(KeyOf(board->id), lines);
    Store::Save();
}

void Poll() {
    // `activated` is read now, not at SignIn, so an Activate in between still counts. A SignIn
    // made by one of these calls waits for the next Poll.
    for (const auto& done : std::exchange(signIns, {})) done(activated);
}

void Reset() {
    knownAchievements.clear();
    knownLeaderboards.clear();
    signIns.clear();
    activated = false;
}

}  // namespace rune::GamesService
