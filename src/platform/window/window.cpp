/*
 * Opens an SDL window with an OpenGL renderer, turns SDL's events into pointer and keyboard
 * reports, and draws the scene. The constructor starts video first, then settles the size, then
 * makes the window, the renderer on it and the painter on that. Screen's size is set there and not
 * changed again here, so Draw and ToViewport both letterbox the same picture into whatever size
 * the window has now, which keeps input lined up with what is seen. Present and SaveScreenshot
 * share Draw and differ in where the result goes.
 */
#include "platform/window/window.h"

#include <algorithm>
#include <stdexcept>

#include <glm/common.hpp>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/graphics/camera.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/sprite_library.h"
#include "platform/input/keyboard.h"
#include "platform/input/pointer.h"
#include "platform/window/picture_fit.h"

namespace rune {
namespace {

constexpr Vec2 PORTRAIT{320, 570};
constexpr float SHARE_OF_DESKTOP = 0.9f;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void StartVideo(bool offscreen) {
    // Mouse and finger are one pointer to us; SDL must not make each from the other as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets the click that brings the window to the front count as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (offscreen) {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // SDL then leaves SIGINT and SIGTERM alone, so offscreen they do not arrive as SDL_QUIT.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The offscreen option has set SDL_VIDEODRIVER by now, so it passes both this test and the one
    // below. With none of the three set, SDL's video is not started and the function throws.
    const bool anyDisplay =
        SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (anyDisplay && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");

    // With no display SDL goes offscreen unasked, and the player would wait for a window for ever.
    const std::string_view driver = anyDisplay ? SDL_GetCurrentVideoDriver() : "offscreen";
    if (driver == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("there is no display to open a window on");
    }
}

Vec2 DefaultSize(bool fullscreen) {
    SDL_Rect desktop{0, 0, 1280, 960};
    (fullscreen ? SDL_GetDisplayBounds : SDL_GetDisplayUsableBounds)(0, &desktop);
    const Vec2 room(desktop.w, desktop.h);
    // Full screen, the picture takes as much of the screen as its shape allows.
    if (fullscreen) return room;
    // A whole number of tenths keeps the shape exact.
    const float tenths = std::floor(room.y * SHARE_OF_DESKTOP / PORTRAIT.y * 10);
    // A desktop 1080 high gives 972 / 570 * 10 = 17.05, so 17 tenths: 544 by 969. Five tenths, 160
    // by 285, is the least.
    return PORTRAIT * std::max(tenths, 5.f) / 10.f;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool vsync) {
    // The software renderer is jagged and cannot blend premultiplied alpha.
    for (const std::string_view wanted : {"opengl", "opengles2"}) {
        for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) != 0 || info.name != wanted) continue;
            // A driver that is listed may still fail to start, in which case the search goes on,
            // through OpenGL first and then OpenGL ES 2.
            if (auto* made = SDL_CreateRenderer(window, i, vsync ? SDL_RENDERER_PRESENTVSYNC : 0))
                return made;
        }
    }
    Fail("cannot draw with OpenGL");
}

}  // namespace

Window::Window(const Options& options) : frame(options.frame) {
    StartVideo(options.offscreen);
    const glm::ivec2 size(
        glm::round(options.size ? *options.size : DefaultSize(options.fullscreen)));
    const Vec2 picture = PictureFor(size, options.widest);
    Screen::width = static_cast<int>(picture.x);
    Screen::height = static_cast<int>(picture.y);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              size.x, size.y, flags);
    if (!window) Fail("cannot open a window");
    renderer = CreateRenderer(window, !options.offscreen);
    painter = std::make_unique<Painter>(renderer);
}

Window::~Window() {
    // The painter was built on the renderer and must go first; left to member destruction, it
    // would outlive it.
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(std::string_view name) {
    const Sprite& sprite = *SpriteLibrary::Get(name);
    const AtlasPage& page = *sprite.page;
    std::vector<std::uint8_t> pixels = SpriteLibrary::ReadPixels(page);
    const Vec2 pageSize(page.width, page.height);
    // Adding a half rounds, where plain truncation could turn 31.9999 into 31 and lose a row or
    // column.
    const glm::ivec2 corner(sprite.uv.min * pageSize + 0.5f);
    const glm::ivec2 size(sprite.uv.Size() * pageSize + 0.5f);
    const std::size_t first = static_cast<std::size_t>(corner.y) * page.width + corner.x;
    // The surface borrows `pixels` instead of copying them, so they must outlive it. It starts at
    // the sprite's first pixel and steps by whole page rows: on a page 256 wide, corner (10, 2) is
    // pixel 522, byte 2088.
    const Surface icon(SDL_CreateRGBSurfaceWithFormatFrom(&pixels[first * 4], size.x, size.y, 32,
                                                          page.width * 4, SDL_PIXELFORMAT_RGBA32),
                       SDL_FreeSurface);
    SDL_SetWindowIcon(window, icon.get());
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closeRequested = true; break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
        case SDL_MOUSEMOTION:
            // Mouse events are dropped while a finger is down, as both would move the same
            // pointer.
            if (!firstFinger) Pointer::ReportMove(ToViewport({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || firstFinger) break;
            (event.button.state == SDL_PRESSED ? Pointer::ReportPress : Pointer::ReportRelease)(
                ToViewport({event.button.x, event.button.y}));
            break;
        case SDL_MOUSEWHEEL: Pointer::ReportWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_TEXTINPUT: Keyboard::nextFrame.typed += event.text.text; break;
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym;
            // SDL's text events leave out Backspace and Enter, so these join the typed text as
            // control characters, in the order of the keys.
            if (key == SDLK_BACKSPACE) Keyboard::nextFrame.typed += '\b';
            if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Keyboard::nextFrame.typed += '\n';
            // Key repeat is skipped, so holding the key goes back once.
            if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat)
                Keyboard::nextFrame.back = true;
            break;
        }
        default: break;
    }
}

// The first finger down drives the pointer. Others are ignored until it lifts, and one that is
// still down then does not take over.
void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // SDL gives touches as shares of the window, from 0 to 1, while ToViewport wants window units.
    const Vec2 at = ToViewport(Vec2(finger.x, finger.y) * WindowSize());
    if (event.type == SDL_FINGERDOWN && !firstFinger) {
        firstFinger = finger.fingerId;
        Pointer::ReportPress(at);
    } else if (firstFinger == finger.fingerId && event.type == SDL_FINGERUP) {
        firstFinger.reset();
        Pointer::ReportRelease(at);
    } else if (firstFinger == finger.fingerId) {
        Pointer::ReportMove(at);
    }
}

void Window::HandleWindowEvent(int kind) {
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST) Keyboard::nextFrame.focusLost = true;
    if (kind == SDL_WINDOWEVENT_MINIMIZED) minimized = true;
    if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) minimized = false;
}

Vec2 Window::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

Vec2 Window::ToViewport(Vec2 windowPoint) const {
    return WindowToViewport(windowPoint, WindowSize(), Screen::Size());
}

void Window::Draw() {
    // In pixels, which on a high-density display can outnumber the window units that events use.
    glm::ivec2 output;
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    const Rect picture = Letterbox(output, Screen::Size());
    const glm::ivec2 corner(picture.min + 0.5f);
    const glm::ivec2 size(picture.Size() + 0.5f);
    const SDL_Rect viewport{corner.x, corner.y, size.x, size.y};

    // Clearing ignores the viewport, and drawing stays inside it.
    const auto channel = [](float share) { return static_cast<Uint8>(std::lround(share * 255)); };
    SDL_SetRenderDrawColor(renderer, channel(frame.r), channel(frame.g), channel(frame.b), 255);
    SDL_RenderClear(renderer);
    SDL_RenderSetViewport(renderer, &viewport);
    painter->DrawScene(size);
}

void Window::Present() {
    Draw();
    SDL_RenderPresent(renderer);
}

void Window::SaveScreenshot(const std::string& path) {
    Draw();
    // Reading without a rectangle takes just the current viewport, which Draw narrowed to the
    // picture; the reset brings the frame in.
    SDL_RenderSetViewport(renderer, nullptr);
    glm::ivec2 output;
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    const Surface shot(
        SDL_CreateRGBSurfaceWithFormat(0, output.x, output.y, 24, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    // Stops at the first step that fails; SDL_image leaves its error where SDL_GetError finds it.
    if (!shot ||
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) !=
            0 ||
        IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        Fail("cannot write " + path);
    }
}

}  // namespace rune
