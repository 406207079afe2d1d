#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "app/settings.h"
#include "player/import_old_save.h"
#include "player/services/adwick_helper.h"
#include "player/services/tessel_analytics_wrapper.h"
#include "services/services_test.h"

namespace rune {
namespace {

namespace fs = std::filesystem;

/// Sends the standard error to a file for as long as it lives, and ends the whole program, failing,
/// should the case block: a case that waits for ever would otherwise fail nothing.
class Watch {
public:
    Watch(const std::string& said, unsigned seconds) : previous(std::signal(SIGALRM, Bite)) {
        std::fflush(stderr);
        console = dup(STDERR_FILENO);
        const int file = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(file, STDERR_FILENO);
        close(file);
        alarm(seconds);
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    ~Watch() {
        alarm(0);
        std::signal(SIGALRM, previous);
        std::fflush(stderr);
        dup2(console, STDERR_FILENO);
        close(console);
    }

private:
    static void Bite(int) {
        constexpr char WORDS[] = "a side file kept the program waiting\n";
        [[maybe_unused]] const auto ignored = write(console, WORDS, sizeof WORDS - 1);
        _exit(EXIT_FAILURE);
    }

    static inline int console = -1;
    void (*previous)(int);
};

/// What may be found where the game expects one of its side files.
enum class Kind { PIPE, DEVICE, FOLDER, OVERSIZED };

struct SideFile {
    const char* name;
    std::size_t most;
    bool oldSave = false;
};

const SideFile SETTINGS{"settings.toml", Settings::MAX_FILE_BYTES};
const SideFile ANALYTICS{"analytics.jsonl", Analytics::MAX_FILE_BYTES};
const SideFile OLD_SAVE{"old save.xml", ImportOldSave::MAX_FILE_BYTES, true};

class SideFiles : public ServicesTest {
protected:
    static constexpr unsigned PATIENCE_SECONDS = 10;

    /// Starts the services on a fresh folder where the side file is of that kind, imports the old
    /// save, sends two events, and gives what the standard error was told meanwhile.
    std::string StartWith(const SideFile& side, Kind kind) {
        Quit();
        fs::remove_all(folder);
        fs::create_directory(folder);
        const std::string path = folder + '/' + side.name;
        Make(kind, path, side.most);
        if (side.oldSave) Write(SETTINGS.name, "old_save.path = '" + path + "'");

        const std::string said = folder + "/said";
        {
            const Watch watch(said, PATIENCE_SECONDS);
            Restart();
            NewObject().Add<ImportOldSave>();
            Play(1);
            for (int i = 0; i < 2; ++i) TesselAnalyticsWrapper::TrackEvent("after");
        }
        return Read("said");
    }

    static void Make(Kind kind, const std::string& path, std::size_t most) {
        switch (kind) {
            case Kind::PIPE: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
            case Kind::DEVICE: fs::create_symlink("/dev/zero", path); break;
            case Kind::FOLDER: fs::create_directory(path); break;
            case Kind::OVERSIZED:
                // Left sparse: one byte past the cap, of which nothing may be read.
                std::ofstream{path};
                fs::resize_file(path, most + 1);
                break;
        }
    }
};

TEST_F(SideFiles, WhatIsNoFileOrTooLargeIsRefusedInOneLineAndTheGameGoesOn) {
    const std::pair<Kind, const char*> kinds[] = {{Kind::PIPE, "is a named pipe"},
                                                  {Kind::DEVICE, "is a device"},
                                                  {Kind::FOLDER, "is a folder"},
                                                  {Kind::OVERSIZED, "is too large"}};
    for (const SideFile* side : {&SETTINGS, &ANALYTICS, &OLD_SAVE}) {
        for (const auto& [kind, why] : kinds) {
            SCOPED_TRACE(fmt::format("{} {}", side->name, why));
            const std::string said = StartWith(*side, kind);
            const bool rotated = side == &ANALYTICS && kind == Kind::OVERSIZED;
            if (rotated) {
                // A full record is only ever moved aside, and a new one begun.
                EXPECT_EQ(said, "");
                EXPECT_EQ(fs::file_size(folder + "/analytics.jsonl.old"), side->most + 1);
            } else {
                EXPECT_EQ(std::ranges::count(said, '\n'), 1);
                EXPECT_THAT(said, HasSubstr(fmt::format("{}/{} {}", folder, side->name, why)));
            }
            EXPECT_EQ(Store::GetInt(SaveData::SAVE_FILE_CONVERTED), 1);
            EXPECT_EQ(AdwickHelper::ANDROID_ID_REWARDED, Settings{}.advertUnit);
            if (side != &ANALYTICS || rotated) {
                EXPECT_THAT(Read(ANALYTICS.name), HasSubstr(R"("name":"after")"));
            }
        }
    }
}

}  // namespace
}  // namespace rune
