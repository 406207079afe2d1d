#include <fmt/format.h>

#include "frontend/map/horse_cart_controller.h"
#include "frontend/map/map_controls.h"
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

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// The checkpoints whose badge or stars scenery covers, an edge of the screen cuts, or the
/// interface hides in part. A badge is out of sight off the screen, or where one overlay hides all
/// that the screen shows of it; the map shows around the bar, below it and beside it, so a sliver
/// there is in sight.
std::vector<std::string> SpoiltBadges() {
    std::vector<std::string> spoilt;
    const Rect view = Camera::View();
    std::vector<std::pair<std::string, Rect>> hiding;
    for (const Object* overlay : PanCamera::instance->overlays)
        hiding.emplace_back(overlay->name, overlay->WorldRect());
    for (const Handle<MapTile>& checkpoint : MapLoader::checkpoints) {
        const Rect badge = checkpoint->BadgeBounds();
        const std::string& name = checkpoint->GetObject().name;
        const int badgeLayer = checkpoint->checkpointSprite->LayerRank();
        for (const Object* tile : MapLoader::instance->GetObject().Children()) {
            const auto* scenery = tile->GetInChildren<MapSetSorting>();
            if (!scenery) continue;
            const auto& drawn = *scenery->Get<SpriteRenderer>();
            if (drawn.LayerRank() >= badgeLayer && drawn.Bounds().Overlaps(badge))
                spoilt.push_back(name + " under " + tile->name);
        }

        if (!badge.Overlaps(view)) continue;
        const Rect shown{{std::max(badge.min.x, view.min.x), std::max(badge.min.y, view.min.y)},
                         {std::min(badge.max.x, view.max.x), std::min(badge.max.y, view.max.y)}};
        const bool outOfSight = std::ranges::any_of(
            hiding, [&](const auto& hider) { return Inside(shown, hider.second); });
        if (outOfSight) continue;
        if (!Inside(badge, view)) spoilt.push_back(name + " cut");
        for (const auto& [overlay, rect] : hiding) {
            if (rect.Overlaps(shown) && !Inside(shown, rect))
                spoilt.push_back(name + " partly under " + overlay);
        }
    }
    return spoilt;
}

// Where the map opens, and wherever the cart stops, every badge with its stars is whole and in
// the clear, or out of sight.
TEST(MapLayout, WhereverTheMapRestsEveryBadgeIsWholeAndClear) {
    const KeepScreenSize kept;
    for (const Vec2 size : EVERY_SIZE) {
        drive::Driver driver({.size = size});
        drive::RunCommand(driver, "until screen == title 200");
        for (int slot = 0; slot < SaveData::LEVEL_COUNT; ++slot) {
            SaveData::UnlockLevel(slot, false);
            SaveData::SetStarsAchieved(slot, 3, false);
        }
        const auto expectClear = [&](std::string_view how, int slot) {
            const std::vector<std::string> spoilt = SpoiltBadges();
            EXPECT_TRUE(spoilt.empty()) << fmt::format("at {}x{}, {} {}: {}", size.x, size.y, how,
                                                       slot + 1, fmt::join(spoilt, ", "));
        };
        for (int slot = 0; slot < SaveData::LEVEL_COUNT; ++slot) {
            SaveData::SetLastPlayedLevelIndex(slot, true);
            Scene::Load("map2");
            driver.Wait(90);
            expectClear("opened at", slot);
        }
        for (int slot = 0; slot < SaveData::LEVEL_COUNT; ++slot) {
            MapLoader::checkpoints[slot]->OnPointerDown();
            // Past the start's jolt, then to the end of the road and of the camera's move.
            driver.Wait(30);
            for (int frame = 0; frame < 600 && HorseCartController::instance->horse->IsMoving();)
                driver.Wait(1), ++frame;
            driver.Wait(30);
            expectClear("stopped at", slot);
        }
    }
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
