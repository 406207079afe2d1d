/*
 * Runs the game in a window. Each pass of the loop polls events, asks the pacer how many game
 * frames the elapsed time is worth, runs them, presents the picture and sleeps. An exception from
 * any of this unwinds to main, which logs it and returns 1.
 */
#include <chrono>
#include <thread>

#include "app/game.h"
#include "app/options.h"
#include "platform/audio/audio_device.h"
#include "platform/core/log.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/window.h"

namespace rune {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void WaitWhileMinimized(Game& game, Window& window, AudioDevice& audio) {
    game.Save();
    audio.SetPaused(true);
    // A close request ends the wait too, or a window closed while minimized would keep the program
    // here.
    while (window.IsMinimized() && !window.IsCloseRequested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        window.PollEvents();
    }
    audio.SetPaused(false);
}

void Play(const Options& options) {
    Window window(GameWindow(
        {.title = "Rune Tapper", .size = options.size, .fullscreen = options.fullscreen}));
    window.SetIcon("title/app_icon");
    AudioDevice audio;
    // Declared after the window and the audio, so it is destroyed, and saves, while both still
    // exist.
    Game game(options.dataDir.empty() ? PlayerFolder() : options.dataDir,
              std::chrono::system_clock::now().time_since_epoch().count());

    FramePacer pacer;
    for (auto last = Clock::now(); !window.IsCloseRequested();) {
        window.PollEvents();
        if (window.IsMinimized()) {
            WaitWhileMinimized(game, window, audio);
            last = Clock::now();  // The time away is not owed to the game.
        }

        const auto now = Clock::now();
        const int frames = pacer.FramesDue(Seconds(now - last).count());
        last = now;
        // If several frames are due, all run but only the last is presented.
        for (int i = 0; i < frames; ++i) game.Frame();
        if (frames > 0) window.Present();
        // Counted from `now`, read before the frames ran, so their running time shortens the
        // sleep.
        std::this_thread::sleep_until(now + Seconds(pacer.SecondsUntilNextFrame()));
    }
}

}  // namespace
}  // namespace rune

int main(int argc, char** argv) {
    try {
        const auto options = rune::ParseOptions(rune::Program::Game, argc, argv);
        if (!options) return 0;
        if (options->verbose) rune::SetLogSink(rune::LogToStandardError);
        rune::Play(*options);
        return 0;
    } catch (const std::exception& error) {
        // Unwinding has already saved the player's progress.
        rune::LogToStandardError(fmt::format("rune-tapper: {}", error.what()));
        return 1;
    }
}
