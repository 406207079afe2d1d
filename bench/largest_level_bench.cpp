#include <benchmark/benchmark.h>

#include <filesystem>

#include <fmt/core.h>

#include "drive/driver.h"
#include "game/core/game_controller.h"
#include "game/objects/combo_balloon.h"
#include "level/level.h"
#include "level/timeline.h"
#include "level_compiler/compiler.h"
#include "platform/scene/scene.h"
#include "player/save_data.h"

namespace rune {
namespace {

/// Long enough, at the slowest fall and speed setting, for the first tick's top carrier to have
/// sunk through the floor: from then on as many leave as come.
constexpr int FRAMES_TO_FILL_UP = 3600;

/// The slowest fall of the packaged levels, rounded to one that the least product of pace and
/// fall allows at a period of 10.
constexpr int GRAVITY = 64;
/// Columns that each tick chains through, after its grid.
constexpr int CHAINED_COLUMNS = 20;

/// The largest level that loads at this gravity: every column a grid of the most rows, whose
/// batch chains on through every column, every carrier under a set of the most balloons, each a
/// sausage, bearing the most runes; at the quickest pace that is not refused. In time attack a
/// knight that lands sinks through the floor, so nothing ends the run.
std::string LargestLevel(int period) {
    std::string column = "grid";
    for (int row = 0; row < Timeline::MOST_GRID_ROWS; ++row) column += " number1";
    column += " group3 regular group";
    constexpr int RUNES = Timeline::MOST_RUNES_IN_A_SET / Timeline::MOST_BALLOONS_IN_A_SET;
    static_assert(RUNES * Timeline::MOST_BALLOONS_IN_A_SET == Timeline::MOST_RUNES_IN_A_SET);
    for (int balloon = 0; balloon < Timeline::MOST_BALLOONS_IN_A_SET; ++balloon) {
        column += " sausage";
        // A tile of several shapes would give the sausage every one of them.
        for (int rune = 0; rune < RUNES; ++rune) column += rune % 2 ? " v" : " z";
    }
    return fmt::format(
        "settings = ['mode_timeattack']\ncolumns = ['{2}x {3}']\n[properties]\ntime = 60\n"
        "spawn_rate_start_value = {0}\nspawn_rate_end_value = {0}\n"
        "gravity_start_value = {1}\ngravity_end_value = {1}\n",
        period, GRAVITY, CHAINED_COLUMNS, column);
}

PellmarEditor::Level CompileLargestLevel() {
    constexpr int LONGEST_PERIOD = 10'000;
    for (int period = LevelSettings::LEAST_PERIOD_BY_GRAVITY / GRAVITY;; ++period) {
        try {
            return CompileLevel(LargestLevel(period), "largest");
        } catch (const std::runtime_error&) {
            if (period == LONGEST_PERIOD) throw;
        }
    }
}

/// At the slowest speed setting; with an argument of 1, drawn into a picture every frame.
void LargestLevelFrame(benchmark::State& state) {
    drive::Driver driver;
    SaveData::SaveTutorialShown();
    const PellmarEditor::Level level = CompileLargestLevel();
    driver.StartLevel(level);
    // The title has read the setting by now.
    const float speed = GameController::globalSpeedMultiplier;
    GameController::globalSpeedMultiplier = RunState::SLOWEST_SPEED;
    driver.Wait(FRAMES_TO_FILL_UP);
    const std::string picture = std::filesystem::temp_directory_path() / "largest-level.png";
    for ([[maybe_unused]] auto _ : state) {
        driver.Wait(1);
        if (state.range(0)) driver.Shoot(picture);
    }

    int balloons = 0, runes = 0;
    const auto& carriers = GameController::instance->fallingObjects;
    for (const FallingObject* carrier : carriers) {
        balloons += std::ssize(carrier->balloons);
        for (const Balloon* balloon : carrier->balloons) {
            const auto* sausage = dynamic_cast<const ComboBalloon*>(balloon);
            runes += sausage ? std::ssize(sausage->selectedShapes) : 1;
        }
    }
    state.counters["period"] = level.GetLevelPropertyWithDefault("spawn_rate_start_value", 0);
    state.counters["carriers"] = static_cast<double>(carriers.size());
    state.counters["balloons"] = balloons;
    state.counters["runes"] = runes;
    state.counters["objects"] = static_cast<double>(Scene::ObjectCount());
    state.counters["gameOver"] = GameController::gameOver;
    GameController::globalSpeedMultiplier = speed;
}

BENCHMARK(LargestLevelFrame)->Arg(0)->Iterations(600)->Unit(benchmark::kMillisecond);
BENCHMARK(LargestLevelFrame)->Arg(1)->Iterations(60)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rune
