#include <fmt/format.h>

#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "support/game_test.h"

namespace rune {
namespace {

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

}  // namespace
}  // namespace rune
