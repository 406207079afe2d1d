/*
 * Lets bots of a given skill play whole levels and checks that the results suit the difficulty.
 */
#include "player/campaign.h"
#include "support/game_test.h"

namespace rune {
namespace {

// In frames: 30 minutes of 60 seconds of 60 frames.
constexpr int HALF_AN_HOUR = 108000;

class TuningTest : public GameTest {
protected:
    /// Whether the bot earns that many stars in two runs out of three.
    bool MostlyEarns(const std::string& level, const drive::Skill& skill, int stars) {
        // Two of either kind settle it, so a third run is played only after a split.
        int earned = 0, missed = 0;
        while (earned < 2 && missed < 2) {
            driver.StartLevel(level);
            drive::Autoplay(driver, HALF_AN_HOUR, skill);
            const bool won = GameController::IsGameOver() && !GameController::levelFailed;
            // The condition picks the counter that goes up. A run that reaches the frame limit
            // before the game is over counts as missed.
            ++(won && Level::instance->GetNumberOfStars() >= stars ? earned : missed);
        }
        return earned == 2;
    }
};

TEST_F(TuningTest, AnExpertEarnsThreeStarsOnEveryLevel) {
    for (const auto& slot : CampaignLevels())
        EXPECT_TRUE(MostlyEarns(slot.levelName, drive::EXPERT, 3)) << slot.levelName;
}

TEST_F(TuningTest, ACasualPlayerPassesTheFirstTenLevels) {
    // Kept in a variable because the span does not own the slots; first(10) needs at least ten of
    // them.
    const auto slots = CampaignLevels();
    for (const auto& slot : std::span(slots).first(10))
        EXPECT_TRUE(MostlyEarns(slot.levelName, drive::CASUAL, 1)) << slot.levelName;
}

TEST_F(TuningTest, EvenAnExpertsArcadeRunEnds) {
    for (const char* level : {"classic", "insane", "timeattack"}) {
        driver.StartLevel(level);
        drive::Autoplay(driver, HALF_AN_HOUR, drive::EXPERT);
        EXPECT_TRUE(GameController::IsGameOver()) << level;
    }
}

}  // namespace
}  // namespace rune
