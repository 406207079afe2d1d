#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace rune {

class Painter;

/// Where the scene is drawn and where input comes from. Opening one sets the Screen's size.
/// Resizing it later keeps that picture, as large as the window allows, framed.
class Window {
public:
    struct Options {
        std::string title;
        /// Without one, the largest portrait window that suits the desktop, or all of it full
        /// screen.
        std::optional<Vec2> size;
        bool fullscreen = false;
        /// The widest picture (width over height) that a window shows; 0 for any. A wider window
        /// shows the picture in its middle.
        float widest = 0;
        /// Fills the window around the picture.
        Color frame = BLACK;
        /// Draws into memory, and needs no display.
        bool offscreen = false;
    };

    /// Throws if there is no display, or no OpenGL on it.
    explicit Window(const Options& options);
    ~Window();

    /// Uses a sprite as the window's icon.
    void SetIcon(std::string_view sprite);
    /// Passes what the player did on to Pointer and Keyboard.
    void PollEvents();
    /// Also set by SIGINT and SIGTERM.
    bool IsCloseRequested() const { return closeRequested; }
    bool IsMinimized() const { return minimized; }

    void Present();
    /// Draws the whole window, frame and all, into a PNG file.
    void SaveScreenshot(const std::string& path);
    const Painter& GetPainter() const { return *painter; }

private:
    void Draw();
    Vec2 WindowSize() const;
    Vec2 ToViewport(Vec2 windowPoint) const;
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleWindowEvent(int kind);

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Painter> painter;
    std::optional<long long> firstFinger;
    Color frame;
    bool closeRequested = false;
    bool minimized = false;
};

}  // namespace rune
