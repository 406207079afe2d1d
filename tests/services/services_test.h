/*
 * Gives each test a temporary folder and records what the services log or show as text in logged
 * and shown. Quit closes everything, Restart reopens the same folder, and Configure does so with
 * new settings. Play polls the services before each frame, which moves their pending work along.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "app/services.h"
#include "platform/core/log.h"
#include "platform/core/wall_clock.h"
#include "platform/services/service_presenter.h"
#include "platform/storage/store.h"
#include "player/save_data.h"
#include "support/engine_test.h"

namespace rune {

using testing::HasSubstr;
using testing::Not;

/// The services, running on a folder of their own, with a clock and a screen that tests control.
class ServicesTest : public EngineTest, private ServicePresenter {
protected:
    ServicesTest() {
        folder = mkdtemp(folder.data());
        logged.clear();
        SetLogSink([](std::string_view line) { logged.append(line) += '\n'; });
        WallClock::source = [this] { return now; };
        Restart();
    }

    ~ServicesTest() override {
        // Closing can still save, log and ask the time, so it comes before the sink, the clock and
        // the folder are taken away.
        Quit();
        SetLogSink(nullptr);
        WallClock::source = nullptr;
        std::filesystem::remove_all(folder);
    }

    void Quit() {
        // The engine is reset first, while the services still exist.
        Engine::Reset();
        services.reset();
    }

    void Restart() {
        Quit();
        services.emplace(folder);
    }

    void Configure(const std::string& settings) {
        Write("settings.toml", settings);
        Restart();
    }

    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            services->Poll();
            Engine::Frame();
        }
    }

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder + '/' + name) << text;
    }

    std::string Read(const std::string& name) const {
        std::ostringstream text;
        // A file that cannot be opened reads as empty text.
        text << std::ifstream(folder + '/' + name).rdbuf();
        return text.str();
    }

    // Static because the log sink captures nothing.
    static inline std::string logged;
    // The space, question mark and percent sign show up any path that is not quoted or escaped.
    // mkdtemp replaces the six X in place.
    std::string folder = testing::TempDir() + "rune ?%-XXXXXX";
    std::optional<Services> services;
    WallClock::Seconds now = 1'900'000'000;
    std::string shown;

private:
    void ShowNotice(std::string_view text) override { shown.append(text) += '\n'; }
    void ShowConsentDialog() override { shown += "consent\n"; }
    void ShowVideo() override { shown += "video\n"; }
    void ShowAchievements() override { shown += "achievements\n"; }
    void ShowLeaderboards() override { shown += "leaderboards\n"; }
};

}  // namespace rune
