#pragma once

#include <array>

#include <gtest/gtest.h>

#include "drive/bot.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "game/core/game_controller.h"
#include "game/core/spawn_controller.h"
#include "platform/graphics/camera.h"
#include "support/kept.h"

namespace rune {

/// The window sizes that layouts are checked at: a phone, a tall phone, a tablet and a desktop.
inline const std::array<Vec2, 4> EVERY_SIZE{Vec2(640, 1140), Vec2(1080, 2400), Vec2(1536, 2048),
                                            Vec2(1920, 1080)};

/// Puts the screen's size back as it was, once a driver of another size has changed it.
class KeepScreenSize : Kept {
public:
    KeepScreenSize() : Kept(Screen::width, Screen::height) {}
};

/// Plays `level` in a window of each of EVERY_SIZE until the wizard has landed, and hands each
/// game to `look`; the screen's size goes back as it was at the end.
template <typename Look>
void AtEverySize(const std::string& level, Look look) {
    const KeepScreenSize keepScreen;
    for (const Vec2 size : EVERY_SIZE) {
        drive::Driver driver({.size = size});
        driver.StartLevel(level);
        driver.Wait(120);
        look(driver, size);
    }
}

/// The whole game on a fresh save, past the tutorial.
class GameTest : public testing::Test {
protected:
    /// A window's size in the options changes the screen's, which goes back as it was at the end.
    explicit GameTest(const Options& options = {}) : driver(options) {
        Run({"store tutorialShown 1"});
    }

    /// Lines of a rune-drive script.
    void Run(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines)
            ASSERT_NO_THROW(drive::RunCommand(driver, line)) << line;
    }

    /// Starts a level with its timeline emptied, and waits for the wizard to land.
    Level& StartEmptyLevel(const std::string& name = "classic") {
        driver.StartLevel(name);
        Level& level = *Level::instance;
        level.keyframes.assign(1, {});
        level.markedKeyframe = level.rewindKeyframe = -1;
        level.ResetLevel();
        driver.Wait(180);
        return level;
    }

    /// Through the element factory. Empty if that made nothing.
    Handle<FallingObject> Spawn(const Level::SpawnElement& info, Vec2 position) {
        const int before = GameController::totalElementsSpawned;
        auto& objects = GameController::instance->fallingObjects;
        const std::size_t index = objects.size();
        SpawnController::SpawnElementAtPosition(info, position);
        driver.Wait(1);
        return GameController::totalElementsSpawned > before && index < objects.size()
                   ? objects[index]
                   : nullptr;
    }

    Handle<FallingObject> Spawn(ELEMENT element, std::initializer_list<BALLOON_SHAPE> shapes,
                                Vec2 position = {0, 150}) {
        Level::SpawnElement info;
        info.element = element;
        for (const BALLOON_SHAPE shape : shapes) info.balloonsDefs.push_back({.shape = shape});
        info.secondBalloonsDefs = info.thirdBalloonsDefs = info.balloonsDefs;
        return Spawn(info, position);
    }

    void Draw(SHAPE shape) { drive::Draw(driver, shape); }

private:
    KeepScreenSize keptScreen;  ///< Before the driver, which may change it.

protected:
    drive::Driver driver;
};

/// The windows of a phone, a tall phone, a tablet and a desktop, which is wider than the game
/// shows.
inline const Vec2 WINDOW_SIZES[]{{640, 1140}, {1080, 2400}, {1536, 2048}, {1920, 1080}};

/// The whole game in a window of the size that the test is given.
class GameInWindow : public GameTest, public testing::WithParamInterface<Vec2> {
protected:
    GameInWindow() : GameTest({.size = GetParam()}) {}
};

inline std::string WindowName(const testing::TestParamInfo<Vec2>& size) {
    return std::to_string(static_cast<int>(size.param.x)) + "x" +
           std::to_string(static_cast<int>(size.param.y));
}

}  // namespace rune
