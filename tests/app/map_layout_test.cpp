#include <fmt/format.h>

#include "frontend/map/map_loader.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "support/game_test.h"

namespace rune {
namespace {

/// The checkpoints that the screen's left or right edge cuts, seen from where the cart stops.
std::vector<std::string> CutCheckpoints() {
    std::vector<std::string> cut;
    const Rect view = Camera::View();
    for (const Handle<MapTile>& checkpoint : MapLoader::checkpoints) {
        const Rect drawn = checkpoint->checkpointSprite->Bounds();
        const bool level = drawn.min.y > view.min.y && drawn.max.y < view.max.y;
        const bool across = drawn.min.x < view.max.x && drawn.max.x > view.min.x;
        const bool inside = drawn.min.x >= view.min.x && drawn.max.x <= view.max.x;
        if (level && across && !inside) cut.push_back(checkpoint->GetObject().name);
    }
    return cut;
}

/// The buttons that the edge of the level list's window cuts.
void CollectCutButtons(const Object& object, const Rect& window, std::vector<std::string>& cut) {
    const Rect drawn = object.WorldRect();
    const bool across = drawn.min.x < window.max.x && drawn.max.x > window.min.x;
    const bool inside = drawn.min.x >= window.min.x && drawn.max.x <= window.max.x;
    if (object.Get<Button>() && across && !inside) cut.push_back(object.name);
    for (const Object* child : object.Children()) CollectCutButtons(*child, window, cut);
}

TEST(MapLayout, TheLevelListShowsWholeColumnsAtRest) {
    drive::Driver driver;
    drive::RunCommand(driver, "until screen == title 200");
    Scene::Load("map");
    driver.Wait(60);
    const Object* window = Scene::Find("levels");
    ASSERT_TRUE(window);
    std::vector<std::string> cut;
    CollectCutButtons(*window, window->WorldRect(), cut);
    EXPECT_TRUE(cut.empty()) << fmt::format("{}", fmt::join(cut, " "));
}

TEST(MapLayout, WhereverTheCartStopsNoCheckpointIsCutBySideOfTheScreen) {
    const KeepScreenSize kept;
    for (const Vec2 size : {Vec2(640, 1140), Vec2(1080, 2400), Vec2(1536, 2048)}) {
        drive::Driver driver({.size = size});
        drive::RunCommand(driver, "until screen == title 200");
        for (int slot = 0; slot < SaveData::LEVEL_COUNT; ++slot) SaveData::UnlockLevel(slot, false);
        Scene::Load("map2");
        driver.Wait(90);
        for (int slot = 0; slot < SaveData::LEVEL_COUNT; ++slot) {
            MapLoader::checkpoints[slot]->OnPointerDown();
            driver.Wait(100);
            const std::vector<std::string> cut = CutCheckpoints();
            EXPECT_TRUE(cut.empty()) << fmt::format("at {}x{}, from checkpoint {}: {}", size.x,
                                                    size.y, slot + 1, fmt::join(cut, " "));
        }
    }
}

}  // namespace
}  // namespace rune
