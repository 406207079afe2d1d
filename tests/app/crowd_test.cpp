#include <gtest/gtest.h>

#include "drive/driver.h"
#include "game/core/game_controller.h"
#include "game/objects/combo_balloon.h"
#include "level/crowd.h"
#include "level_compiler/compiler.h"
#include "player/save_data.h"
#include "support/kept.h"

namespace rune {
namespace {

/// Carriers in play and the runes that they bear, counted as the bound counts them.
int PiecesInTheAir() {
    int pieces = 0;
    for (const FallingObject* carrier : GameController::instance->fallingObjects) {
        ++pieces;
        for (const Balloon* balloon : carrier->balloons) {
            const auto* sausage = dynamic_cast<const ComboBalloon*>(balloon);
            pieces += sausage ? std::ssize(sausage->selectedShapes) : 1;
        }
    }
    return pieces;
}

/// A time attack level, where a knight that lands sinks, so that the crowd grows until as many
/// leave as come.
std::string TimeAttack(std::string_view column, int period, int gravity) {
    return fmt::format(
        "settings = ['mode_timeattack']\ncolumns = ['{}']\n[properties]\ntime = 10\n"
        "spawn_rate_start_value = {}\nspawn_rate_end_value = {}\n"
        "gravity_start_value = {}\ngravity_end_value = {}\n",
        column, period, period, gravity, gravity);
}

// What a level may keep in the air is counted before it is played. Played at the slowest speed
// setting with nothing popped, it keeps no more than that.
TEST(Crowd, PlayKeepsNoMoreInTheAirThanTheLevelWasAllowed) {
    const std::string levels[] = {
        // A grid, and a batch that chains through the columns after it.
        TimeAttack("grid number1 number1 group1 regular group v z', 'regular group v v v", 60, 200),
        // Knights that fall at half speed, under sausages of runes.
        TimeAttack("grid number1 regular group sausage v z v speed_05", 40, 300),
    };
    const Kept speed(GameController::globalSpeedMultiplier);
    for (const std::string& source : levels) {
        drive::Driver driver;
        SaveData::SaveTutorialShown();
        driver.StartLevel(CompileLevel(source, "crowd"));
        const Level& level = *Level::instance;
        Timeline timeline;
        timeline.keyframes = level.keyframes;
        timeline.markedKeyframe = level.markedKeyframe;
        timeline.rewindKeyframe = level.rewindKeyframe;
        const double allowed = Crowd(level, timeline).Worst().first.inTheAir;

        GameController::globalSpeedMultiplier = RunState::SLOWEST_SPEED;
        int most = 0;
        for (int frame = 0; frame < 2400; ++frame) {
            driver.Wait(1);
            most = std::max(most, PiecesInTheAir());
        }
        EXPECT_EQ(GameController::gameOver, 0) << source;
        EXPECT_GE(allowed, most) << source;
        // Not so far above it that the bound refuses what could be played.
        EXPECT_LE(allowed, 2 * most) << source;
    }
}

}  // namespace
}  // namespace rune
