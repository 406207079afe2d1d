#pragma once

#include <functional>
#include <span>
#include <vector>

#include "app/game.h"
#include "app/options.h"
#include "platform/core/random.h"
#include "platform/window/window.h"

namespace rune {
class Button;
class Level;
namespace PellmarEditor {
struct Level;
}
}  // namespace rune

namespace rune::drive {

/// The running game, and the finger that plays it.
class Driver {
public:
    /// With no data folder it plays in a fresh one, which goes with it.
    explicit Driver(Options options = {});

    void Wait(int frames);
    /// Quits the game and starts it again on the same save.
    void Restart();
    /// From any screen. Returns once the game has started.
    void StartLevel(const std::string& name);
    /// The same, with a level that is not among the packaged ones.
    void StartLevel(const PellmarEditor::Level& file);

    /// Positions are in world units.
    void Tap(Vec2 point);
    /// Throws if no button of that name can be pressed.
    void Tap(std::string_view name);
    /// A point a frame.
    void Stroke(std::span<const Vec2> points);

    /// Frame and all.
    void Shoot(const std::string& path);
    /// In pixels; the picture, `Screen`, may be narrower.
    Vec2 WindowSize() const;
    /// The picture keeps the size that the first one gave it.
    void ResizeWindow(Vec2 size);
    /// Null until the first shot.
    const Painter* GetPainter() const { return window ? &window->GetPainter() : nullptr; }

    /// For the hand and the bots. Apart from the game's own, so that watching changes nothing.
    RandomStream random;

private:
    void StartLevelLoadedBy(const std::function<void(Level&)>& load);

    struct TemporaryFolder {
        TemporaryFolder();
        ~TemporaryFolder();
        std::string path;
    };

    Options options;
    std::optional<TemporaryFolder> folder;
    std::optional<Window> window;
    std::optional<Game> game;
};

/// The buttons whose middle a finger could press just now.
std::vector<Button*> ReachableButtons();
/// The middle of one of them. Throws if none has that name.
Vec2 WhereIs(std::string_view name);

}  // namespace rune::drive
