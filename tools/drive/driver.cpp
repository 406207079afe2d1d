/*
 * Steps the game frame by frame and stands in for the player's finger. Wait is what advances the
 * game, and strokes, taps and level starts go through it. Taps by name depend on ReachableButtons,
 * which lists what the finger could press at that moment. The window is opened by the first
 * screenshot, so a run without one has none.
 */
#include "driver.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <glm/common.hpp>

#include "frontend/transition.h"
#include "game/core/object_helper.h"
#include "level/level.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/stack.h"
#include "platform/input/pointer.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/window/picture_fit.h"

namespace rune::drive {

Driver::TemporaryFolder::TemporaryFolder()
    : path(std::filesystem::temp_directory_path() / "rune-drive-XXXXXX") {
    // mkdtemp writes the name it chose over the six X's in `path`.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

Driver::TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a folder that cannot be removed is left behind. `game` is
    // declared after the folder in Driver and therefore ends first, while its save still exists.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// `random` is declared before `options`, so the seed is read before `given` is moved from. Its
// complement gives this stream another seed than the game's.
Driver::Driver(Options given) : random(~given.seed), options(std::move(given)) {
    if (options.dataDir.empty()) options.dataDir = folder.emplace().path;
    if (options.size) {
        const Vec2 picture = PictureFor(glm::round(*options.size), WIDEST_PICTURE);
        Screen::width = static_cast<int>(picture.x);
        Screen::height = static_cast<int>(picture.y);
    }
    Restart();
}

Vec2 Driver::WindowSize() const {
    return options.size ? glm::round(*options.size) : Screen::Size();
}

void Driver::ResizeWindow(Vec2 size) {
    options.size = size;
    // An offscreen window cannot grow: the next shot opens another.
    window.reset();
}

void Driver::Wait(int frames) {
    for (int i = 0; i < frames; ++i) game->Frame();
}

void Driver::Restart() {
    // The old game ends before the new one is built on the same data folder and seed.
    game.reset();
    game.emplace(options.dataDir, options.seed);
}

void Driver::StartLevel(const std::string& name) {
    StartLevelLoadedBy([&](Level& level) { level.LoadLevel(name, 0); });
}

void Driver::StartLevel(const PellmarEditor::Level& file) {
    StartLevelLoadedBy([&](Level& level) { level.Load(file); });
}

// Waits for a Transition that is not wiping, then fills the Level before loading the scene that
// plays it.
void Driver::StartLevelLoadedBy(const std::function<void(Level&)>& load) {
    while (!Transition::instance || Transition::IsWiping()) Wait(1);
    if (!Level::instance) Instantiate(Prefabs().genericLevelPrefab);
    load(*Level::instance);
    Scene::Load("game");
    Wait(2);
}

// Two equal points hold the finger down for two frames; the release takes a third.
void Driver::Tap(Vec2 point) {
    Stroke(std::vector{point, point});
}

void Driver::Tap(std::string_view name) {
    Tap(WhereIs(name));
}

// Presses at the first point, moves through the rest and releases at the last, one frame a step,
// so n points take n + 1 frames.
void Driver::Stroke(std::span<const Vec2> points) {
    if (points.empty()) return;
    // A finger stays on the glass where it is, wherever the camera goes meanwhile.
    const Rect view = Camera::View();
    const auto onScreen = [&](Vec2 point) { return (point - view.min) / view.Size(); };
    for (const Vec2& point : points) {
        (&point == points.data() ? Pointer::ReportPress : Pointer::ReportMove)(onScreen(point));
        Wait(1);
    }
    Pointer::ReportRelease(onScreen(points.back()));
    Wait(1);
}

void Driver::Shoot(const std::string& path) {
    if (!window) {
        // The picture keeps the size that the game started with, as a resized window's does.
        const glm::ivec2 picture(Screen::Size());
        window.emplace(GameWindow({.size = WindowSize(), .offscreen = true}));
        Screen::width = picture.x;
        Screen::height = picture.y;
    }
    window->SaveScreenshot(path);
}

Vec2 WhereIs(std::string_view name) {
    std::string others;
    for (const Button* button : ReachableButtons()) {
        if (button->GetObject().name == name) return button->Position();
        others += " " + button->GetObject().name;
    }
    throw std::runtime_error("no such button in reach; there are:" + others);
}

std::vector<Button*> ReachableButtons() {
    std::vector<StackEntry> stack;
    CollectStack(stack);
    std::vector<Button*> buttons;
    for (const StackEntry& entry : stack) {
        auto* button = dynamic_cast<Button*>(entry.component);
        // HitArea::At must find the button itself at its middle, which rules out one that another
        // hit area covers there.
        if (button && button->interactable && Camera::View().Contains(button->Position()) &&
            HitArea::At(button->Position()) == button) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

}  // namespace rune::drive
