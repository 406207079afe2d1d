#pragma once

#include "platform/core/wall_clock.h"
#include "platform/scene/object.h"

namespace rune {

/// Keeps the player's lives, which come back with the time of day, and the timer of the map's gift.
class LivesController : public Component {
public:
    struct LEVEL_SAVE_DATA {
        int starsAchieved = 0;
        int score = 0;
    };

    static constexpr const char* LIVES_NAME = "lives";
    static constexpr const char* LAST_LIFE_NAME = "lastLife";
    static constexpr const char* LAST_GIFT_NAME = "lastGift";
    static constexpr int MAX_LIVES = 5;
    static constexpr int MINUTES_PER_LIFE = 5;
    static constexpr int MINUTES_PER_GIFT = 1;

    static inline Handle<LivesController> instance;
    /// As last saved, without those that have come back since.
    static inline int lives = 0;
    static inline WallClock::Seconds lastLifeTime = 0;
    static inline WallClock::Seconds lastGiftTime = 0;
    /// Lives never keep a VIP from playing.
    static inline bool VIP = false;
    /// Shows the count; set by the game.
    static inline std::function<void(int)> indicator;

    void OnStarted() override;
    /// Back to how the program starts.
    static void Reset();

    static int GetSecondsSinceLastLifeClaim();
    static int GetLivesSinceLastLifeClaim();
    static int GetSecondsTillNextLifeClaim();
    static int GetCurrentLives();
    static void SaveLives();
    /// Also restarts the timer, dropping the progress towards the next life.
    static void ClaimAndSaveLives();
    static void SetLivesIndicator();

    static void ClaimGift();
    static int GetSecondsSinceLastGiftClaim();

    static LEVEL_SAVE_DATA GetSaveDataForLevel(int level);
    /// Up to, but without, `endLevel`.
    static std::vector<LEVEL_SAVE_DATA> GetSaveDataForLevels(int startLevel, int endLevel);
    static void SaveDataForLevel(int level, int starsAchieved, int score, bool save);
    static void SaveDataForLevel(int level, LEVEL_SAVE_DATA lsd, bool save);
};

}  // namespace rune
