#include <benchmark/benchmark.h>

#include <filesystem>

#include "drive/driver.h"
#include "game/core/game_controller.h"
#include "game/core/spawn_controller.h"
#include "game/effects/effect_controller.h"
#include "game/spells/spell_controller.h"
#include "platform/graphics/painter.h"

namespace rune {
namespace {

/// Coins and the dragon do not last, so the scene is set up again after this many frames.
constexpr int FRAMES_A_SCENE = 30;

void Spawn(ELEMENT element, Vec2 position) {
    Level::SpawnElement info;
    info.element = element;
    info.balloonsDefs = {{.shape = BALLOON_SHAPE::Z}, {.shape = BALLOON_SHAPE::V}};
    SpawnController::SpawnElementAtPosition(info, position);
}

/// A king, ten knights, the dragon (flying below them) and 80 coins.
void SetUpScene(drive::Driver& driver) {
    driver.StartLevel("classic");
    driver.Wait(60);
    Spawn(ELEMENT::KING, {0, 150});
    for (int i = 0; i < 10; ++i) Spawn(ELEMENT::REGULAR, {-135 + 30 * i, 120 + 40 * (i % 3)});
    SpellController::SpawnDragon(
        std::vector<Vec2>{{-140, -180}, {0, -120}, {140, -180}, {0, -200}});
    driver.Wait(20);
    EffectController::instance->EmitCoins({0, 0}, 80, false);
    driver.Wait(1);
}

void BusyFrame(benchmark::State& state) {
    drive::Driver driver;
    SaveData::SaveTutorialShown();
    while (state.KeepRunningBatch(FRAMES_A_SCENE)) {
        state.PauseTiming();
        SetUpScene(driver);
        state.ResumeTiming();
        driver.Wait(FRAMES_A_SCENE);
    }
    driver.Shoot(std::filesystem::temp_directory_path() / "busy-frame.png");
    state.counters["drawCalls"] = driver.GetPainter()->DrawCalls();
}

BENCHMARK(BusyFrame)->Iterations(100 * FRAMES_A_SCENE)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace rune
