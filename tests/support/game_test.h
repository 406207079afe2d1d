#pragma once

#include <array>

#include <gtest/gtest.h>

#include "drive/bot.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "game/core/game_controller.h"
#include "game/core/spawn_controller.h"
#include "platform/graphics/camera.h"

namespace rune {

/// The window sizes that layouts are checked at: a phone, a tall phone, a tablet and a desktop.
inline const std::array<Vec2, 4> EVERY_SIZE{Vec2(640, 1140), Vec2(1080, 2400), Vec2(1536, 2048),
                                            Vec2(1920, 1080)};

/// Puts back the screen's size, which a driver given another size leaves behind it.
class KeepScreenSize {
public:
    KeepScreenSize() = default;
    KeepScreenSize(const KeepScreenSize&) = delete;
    KeepScreenSize& operator=(const KeepScreenSize&) = delete;
    ~KeepScreenSize() {
        Screen::width = width;
        Screen::height = height;
    }

private:
    int width = Screen::width, height = Screen::height;
};

/// The whole game on a fresh save, past the tutorial.
class GameTest : public testing::Test {
protected:
    GameTest() { Run({"store tutorialShown 1"}); }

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

    drive::Driver driver;
};

}  // namespace rune
