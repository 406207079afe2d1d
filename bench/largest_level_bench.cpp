#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include "drive/driver.h"
#include "game/core/game_controller.h"
#include "level/level.h"
#include "level/timeline.h"
#include "level_compiler/compiler.h"
#include "player/save_data.h"

namespace rune {
namespace {

/// Long enough, at the slowest fall, for the first grid's top row to have sunk through the floor:
/// from then on as many knights leave as come.
constexpr int FRAMES_TO_FILL_UP = 1800;

/// The slowest fall of the packaged levels, rounded up to one that meets the quickest pace loaded.
constexpr int GRAVITY = 64;
constexpr int PERIOD = LevelSettings::LEAST_PERIOD_BY_GRAVITY / GRAVITY;
static_assert(PERIOD * GRAVITY == LevelSettings::LEAST_PERIOD_BY_GRAVITY);

/// The largest level that loads: a spawn period times a gravity of the least that is played, since
/// the quicker they come and the slower they fall the more are in the air at once; every tick a
/// grid of the most rows, every cell a knight under a set of the most balloons. In time attack a
/// knight that lands sinks through the floor, so nothing ends the run.
std::string LargestLevel() {
    std::string rows = "grid";
    for (int row = 0; row < Timeline::MOST_GRID_ROWS; ++row) rows += " number1";
    std::string set = "group";
    for (int balloon = 0; balloon < Timeline::MOST_BALLOONS_IN_A_SET; ++balloon) {
        set += " group_all";
    }
    return fmt::format(
        "settings = ['mode_timeattack']\ncolumns = ['{2} regular {3}']\n[properties]\ntime = 60\n"
        "spawn_rate_start_value = {0}\nspawn_rate_end_value = {0}\n"
        "gravity_start_value = {1}\ngravity_end_value = {1}\n",
        PERIOD, GRAVITY, rows, set);
}

void LargestLevelFrame(benchmark::State& state) {
    drive::Driver driver;
    SaveData::SaveTutorialShown();
    driver.StartLevel(CompileLevel(LargestLevel(), "largest"));
    driver.Wait(FRAMES_TO_FILL_UP);
    for ([[maybe_unused]] auto _ : state) driver.Wait(1);

    int balloons = 0;
    const auto& carriers = GameController::instance->fallingObjects;
    for (const FallingObject* carrier : carriers) balloons += std::ssize(carrier->balloons);
    state.counters["carriers"] = static_cast<double>(carriers.size());
    state.counters["balloons"] = balloons;
    state.counters["gameOver"] = GameController::gameOver;
}

BENCHMARK(LargestLevelFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rune
