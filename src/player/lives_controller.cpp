/*
 * Works out lives from the clock instead of counting them up: the current number is the saved
 * count plus one for each full 5 minutes since `lastLifeTime`, capped at 5. OnStarted must run
 * first, as it loads the count and both timers from the store. Level results are kept here too,
 * straight in the store with no copy in memory.
 */
#include "player/lives_controller.h"

#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "platform/storage/store.h"

namespace rune {
namespace {

using Seconds = WallClock::Seconds;

constexpr Seconds SECONDS_PER_LIFE = LivesController::MINUTES_PER_LIFE * 60;

// A clock set back gives 0 and not a negative span; a very long one stops at the largest int.
int Span(Seconds from, Seconds to) {
    return static_cast<int>(std::clamp<Seconds>(to - from, 0, std::numeric_limits<int>::max()));
}

Seconds RestartTimer(const char* key) {
    const Seconds now = WallClock::Now();
    Store::SetString(key, WallClock::ToStamp(now));
    Store::Save();
    return now;
}

// A stamp that is missing or unreadable is replaced by the present moment, so a first start counts
// from then.
Seconds LoadTimer(const char* key) {
    if (Store::HasKey(key)) {
        const std::string stamp = Store::GetString(key);
        if (const auto time = WallClock::FromStamp(stamp)) return *time;
        Log("Parse error! \"{}\" is not a date and time", stamp);
    }
    return RestartTimer(key);
}

// Level 3 gives "levelData_3stars", apart from SaveData's "level3stars".
std::string LevelKey(int level, std::string_view field) {
    return fmt::format("levelData_{}{}", level, field);
}

}  // namespace

void LivesController::OnStarted() {
    instance = this;
    // A damaged save's count is held where the game holds its own, so that a lost run costs a
    // life, a life comes back with the time, and every test of none left agrees.
    lives = std::clamp(Store::GetInt(LIVES_NAME, MAX_LIVES), 0, MAX_LIVES);
    lastGiftTime = LoadTimer(LAST_GIFT_NAME);
    lastLifeTime = LoadTimer(LAST_LIFE_NAME);
    SetLivesIndicator();
}

void LivesController::Reset() {
    lives = 0;
    lastLifeTime = lastGiftTime = 0;
    VIP = false;
}

int LivesController::GetSecondsSinceLastLifeClaim() {
    return Span(lastLifeTime, WallClock::Now());
}

int LivesController::GetLivesSinceLastLifeClaim() {
    return static_cast<int>(GetSecondsSinceLastLifeClaim() / SECONDS_PER_LIFE);
}

// At 660 seconds, 2 lives are back and the third is due at 900, so 240 remain. At exactly 300 the
// answer is 300, not 0.
int LivesController::GetSecondsTillNextLifeClaim() {
    return Span(WallClock::Now(),
                lastLifeTime + (GetLivesSinceLastLifeClaim() + 1) * SECONDS_PER_LIFE);
}

int LivesController::GetCurrentLives() {
    // 2 saved lives and 660 seconds make 4; after an hour, 2 + 12 is cut to 5.
    return std::min(MAX_LIVES, std::min(lives, MAX_LIVES) + GetLivesSinceLastLifeClaim());
}

void LivesController::SaveLives() {
    lives = GetCurrentLives();
    Store::SetInt(LIVES_NAME, lives);
    Store::Save();
    Log("# SAVED LIVES:{}", lives);
}

// The count is saved before the timer moves: the other way round, the elapsed time would be 0 and
// the lives that came back would be lost.
void LivesController::ClaimAndSaveLives() {
    SaveLives();
    lastLifeTime = RestartTimer(LAST_LIFE_NAME);
}

void LivesController::SetLivesIndicator() {
    // Calling an empty std::function throws, so nothing is shown until the game sets one.
    if (indicator) indicator(lives);
}

void LivesController::ClaimGift() {
    lastGiftTime = RestartTimer(LAST_GIFT_NAME);
}

int LivesController::GetSecondsSinceLastGiftClaim() {
    return Span(lastGiftTime, WallClock::Now());
}

LivesController::LEVEL_SAVE_DATA LivesController::GetSaveDataForLevel(int level) {
    return {Store::GetInt(LevelKey(level, "stars")), Store::GetInt(LevelKey(level, "score"))};
}

std::vector<LivesController::LEVEL_SAVE_DATA> LivesController::GetSaveDataForLevels(int startLevel,
                                                                                    int endLevel) {
    std::vector<LEVEL_SAVE_DATA> results;
    for (int level = startLevel; level < endLevel; ++level) {
        results.push_back(GetSaveDataForLevel(level));
    }
    return results;
}

void LivesController::SaveDataForLevel(int level, int starsAchieved, int score, bool save) {
    Store::SetInt(LevelKey(level, "stars"), starsAchieved);
    Store::SetInt(LevelKey(level, "score"), score);
    if (save) Store::Save();
}

void LivesController::SaveDataForLevel(int level, LEVEL_SAVE_DATA lsd, bool save) {
    SaveDataForLevel(level, lsd.starsAchieved, lsd.score, save);
}

}  // namespace rune
