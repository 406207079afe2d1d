/*
 * Tests the save file and the settings under rough conditions, such as a writer killed midway,
 * damaged files, no room to write and numbers too wide for the game. The usual path is to set
 * values through Store, close with Quit, change something on disk and reopen with Restart. Helper
 * objects change a limit, the standard error or the spell stock and undo it when destroyed, so
 * their scopes decide what each step runs under.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <csignal>
#include <cstdio>
#include <functional>

#include "app/settings.h"
#include "game/spells/spell_controller.h"
#include "platform/storage/storage_error.h"
#include "player/lives_controller.h"
#include "services/services_test.h"

namespace rune {
namespace {

using testing::ThrowsMessage;

/// Lets no file grow while it lasts, as a full disk would, with the signal that would end the
/// program set aside. Both are put back when it goes.
class NoRoomForFiles {
public:
    // Growing a file past the limit raises SIGXFSZ, which ends the program by default. With the
    // signal ignored, the write fails with an error the caller can handle.
    NoRoomForFiles() : keptSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 0. The hard one stays, since an ordinary process could not
        // raise it again.
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomForFiles() {
        // The limit goes back before the signal does, or a write in between could end the program.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, keptSignal);
    }
    NoRoomForFiles(const NoRoomForFiles&) = delete;
    NoRoomForFiles& operator=(const NoRoomForFiles&) = delete;

private:
    void (*keptSignal)(int);
    rlimit usual{};
};

/// Sends the standard error to a device that is always full while it lasts.
class FullStandardError {
public:
    FullStandardError() : kept(dup(STDERR_FILENO)) {
        // Text still in the buffer belongs to the old target and must leave before the switch.
        std::fflush(stderr);
        const int full = open("/dev/full", O_WRONLY);
        ready = kept >= 0 && full >= 0 && dup2(full, STDERR_FILENO) == STDERR_FILENO;
        if (full >= 0) close(full);
    }
    ~FullStandardError() {
        if (kept < 0) return;
        dup2(kept, STDERR_FILENO);
        close(kept);
        // Failed writes leave the stream's error flag set, and it would outlive this object.
        std::clearerr(stderr);
    }
    FullStandardError(const FullStandardError&) = delete;
    FullStandardError& operator=(const FullStandardError&) = delete;

    /// Whether the standard error is the full device now.
    bool ready = false;

private:
    int kept;
};

/// Puts the spell stock, which is held in memory beside the save, back as it was found.
class KeptStock {
public:
    KeptStock() {
        for (const SPELL spell : STOCKED) found.push_back(SpellController::GetSpellCount(spell));
    }
    ~KeptStock() {
        for (std::size_t i = 0; i < found.size(); ++i) {
            const int now = SpellController::GetSpellCount(STOCKED[i]);
            // The stock is changed by a difference: found 3 and now 1 adds 2, found 1 and now 4
            // adds -3.
            SpellController::AddToSpellCount(STOCKED[i], found[i] - now);
        }
    }
    KeptStock(const KeptStock&) = delete;
    KeptStock& operator=(const KeptStock&) = delete;

private:
    static constexpr SPELL STOCKED[]{SPELL::BOLT, SPELL::LIFE, SPELL::DRAGON, SPELL::SLOW};
    std::vector<int> found;
};

class Storage : public ServicesTest {
protected:
    /// Runs one statement on the save, as another program could, and gives its first value.
    double OnTheFile(const std::string& sql) const {
        sqlite3* database = nullptr;
        sqlite3_open((folder + "/save.sqlite").c_str(), &database);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
        // NaN equals nothing, itself included, so an absent row cannot pass a comparison. A
        // REPLACE gives no row, and its caller ignores the result.
        const double value = sqlite3_step(statement) == SQLITE_ROW
                                 ? sqlite3_column_double(statement, 0)
                                 : std::nan("");
        sqlite3_finalize(statement);
        sqlite3_close(database);
        return value;
    }
};

TEST_F(Storage, QuittingKeepsEveryTypeEvenUnflushed) {
    Store::SetInt("it's", -7);
    Store::SetFloat("whole", 2);
    Store::SetString("digits", "007");
    Restart();
    EXPECT_EQ(Store::GetInt("it's"), -7);
    EXPECT_EQ(Store::GetFloat("whole"), 2);
    EXPECT_EQ(Store::GetString("digits"), "007");
    // Digits stored as text are not read as an int, so the default comes back.
    EXPECT_EQ(Store::GetInt("digits", 3), 3);

    Store::DeleteAll();
    Restart();
    EXPECT_FALSE(Store::HasKey("whole"));
}

TEST_F(Storage, AKilledWriterLeavesItsLastCompletedSave) {
    constexpr int KEYS = 200;
    for (int round = 0; round < 15; ++round) {
        // The save is closed before the fork, so that the child opens its own.
        Quit();
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Store::Open(folder);
            for (int n = Store::GetInt("0") + 1;; ++n) {
                // One number goes under all 200 keys, so a mix of two saves would show.
                for (int key = 0; key < KEYS; ++key) Store::SetInt(std::to_string(key), n);
                // A number is reported only after its save has succeeded. _exit leaves the child
                // without running the test's destructors there.
                if (!Store::Save() || write(reports[1], &n, sizeof n) < 0) _exit(1);
            }
        }
        // With this end still open here, the reads below would never see the end of the pipe.
        close(reports[1]);
        int completed = 0;
        EXPECT_GT(read(reports[0], &completed, sizeof completed), 0);
        // The wait grows from 0 to 14 * 370 = 5180 microseconds, so that the kills fall at
        // different points of the writer's work.
        usleep(round * 370);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // Drains the pipe, which leaves the last report in completed.
        while (read(reports[0], &completed, sizeof completed) > 0) {
        }
        close(reports[0]);

        Restart();
        const int found = Store::GetInt("0");
        // A kill between a save and its report leaves one save more on disk: with 7 reported, 7 or
        // 8 may be found.
        ASSERT_THAT(found, testing::AnyOf(completed, completed + 1));
        for (int key = 0; key < KEYS; ++key) ASSERT_EQ(Store::GetInt(std::to_string(key)), found);
    }
}

TEST_F(Storage, ADamagedSaveIsKeptAndTheLastGoodStartRestored) {
    Store::SetInt("coins", 40);
    Restart();
    Quit();
    const std::string good = Read("save.sqlite");
    const std::string damages[] = {"no database", "", good.substr(0, good.size() / 2)};
    for (const std::string& damaged : damages) {
        Quit();
        Write("save.sqlite", damaged);
        Restart();
        shown.clear();
        Play(1);
        EXPECT_EQ(Store::GetInt("coins"), 40);
        EXPECT_THAT(shown, HasSubstr("restored"));
    }
    // Each damaged file is kept byte for byte under the next number, in the order of the damages.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Read(fmt::format("save.sqlite.damaged-{}", i + 1)), damages[i]);
}

TEST_F(Storage, AFailedWriteIsReportedAndTriedAgain) {
    Store::SetInt("coins", 1);
    Store::Save();
    Store::SetInt("coins", 2);
    // The result is carried out of the block and checked there, so that a failure can still be
    // printed when the output goes to a file.
    bool saved = true;
    {
        const NoRoomForFiles noRoom;
        saved = Store::Save();
    }

    EXPECT_FALSE(saved);
    Play(1);
    EXPECT_THAT(shown, HasSubstr("could not be saved"));
    // Closing tries the save again, now with room, and 2 reaches the disk.
    Restart();
    EXPECT_EQ(Store::GetInt("coins"), 2);
}

TEST_F(Storage, AWarningThatCannotBeWrittenIsDroppedAndTheGameGoesOn) {
    Store::SetInt("coins", 40);
    Restart();
    // Closing, the game saves from a destructor, and warns there when the save fails.
    Store::SetInt("coins", 41);
    {
        const FullStandardError full;
        ASSERT_TRUE(full.ready);
        const NoRoomForFiles noRoom;
        EXPECT_NO_THROW(Quit());
    }
    // Gives the next start a damaged save to warn about, again with nowhere to print.
    Write("save.sqlite", "no database");
    {
        const FullStandardError full;
        ASSERT_TRUE(full.ready);
        EXPECT_NO_THROW(Restart());
    }
    Play(1);
    EXPECT_THAT(shown, HasSubstr("restored"));
    // 41 was lost with the failed save; 40 belongs to the last good start.
    EXPECT_EQ(Store::GetInt("coins"), 40);
}

TEST_F(Storage, NumbersTooWideAreHeldWhereTheGameHoldsThem) {
    const auto coins = [] { return SaveData::GetCoinsAmount(); };
    const auto drawn = [] { return SaveData::GetShapesDrawn(); };
    const auto best = [] { return Store::GetInt(SaveData::BEST_SCORE_CLASSIC); };
    const auto speed = [] { return Store::GetFloat("speed_multiplier"); };
    const auto lives = [this] {
        NewObject().Add<LivesController>();
        Play(1);
        return LivesController::lives;
    };
    const auto stock = [](SPELL spell) {
        return [spell] {
            SpellController::LoadSpellInventory();
            return SpellController::GetSpellCount(spell);
        };
    };
    // LoadSpellInventory overwrites counts that live outside the save and would otherwise reach
    // later tests.
    const KeptStock keptStock;
    // The session number is the count before the increase: a stored -5 counts as 0, and 1 is
    // saved.
    const auto session = [] {
        SaveData::IncreaseGameSession();
        return SaveData::GetSessionNumber();
    };
    // What the game reads of each, and what the file holds once the game has saved again.
    const struct {
        const char* key;
        const char* stored;
        std::function<double()> read;
        double seen, kept;
    } cases[] = {
        {"coins", "4294967396", coins, INT_MAX, INT_MAX},
        {"coins", "9223372036854775807", coins, INT_MAX, INT_MAX},
        {"coins", "-9223372036854775808", coins, 0, INT_MIN},
        {"coins", "-5", coins, 0, -5},
        {"shapesDrawn", "-4294967396", drawn, 0, INT_MIN},
        {"gameSession", "-5", session, 0, 1},
        {"lives", "-5", lives, 0, -5},
        {"lives", "-2147483648", lives, 0, INT_MIN},
        {"lives", "6", lives, 5, 6},
        {"BOLT", "-3", stock(SPELL::BOLT), 0, -3},
        {"SLOW", "-4294967396", stock(SPELL::SLOW), 0, INT_MIN},
        {"classicHiscore", "4294967396", best, INT_MAX, INT_MAX},
        {"classicHiscore", "-4294967396", best, INT_MIN, INT_MIN},
        {"speed_multiplier", "1e300", speed, FLT_MAX, FLT_MAX},
    };
    for (const auto& [key, stored, read, seen, kept] : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", key, stored));
        Store::DeleteAll();
        Store::SetInt("touched", 0);
        Quit();
        OnTheFile(fmt::format("REPLACE INTO store VALUES('{}', {})", key, stored));
        Restart();
        // 4294967396 is 2^32 + 100 and would read as 100 if cut to 32 bits; it is held at INT_MAX.
        // Coins of -5 read as 0 but stay -5 in the file, as reading them writes nothing back.
        EXPECT_EQ(read(), seen);
        // Changing an unrelated key gives the save on closing something to write, so that kept is
        // checked after a real save.
        Store::SetInt("touched", 1);
        Quit();
        EXPECT_EQ(OnTheFile(fmt::format("SELECT value FROM store WHERE key = '{}'", key)), kept);
        Restart();
    }
}

TEST_F(Storage, AReadOnlyFolderStillGivesItsSave) {
    if (geteuid() == 0) GTEST_SKIP() << "no folder is read-only to root";
    Store::SetInt("coins", 5);
    Quit();
    std::filesystem::permissions(folder, std::filesystem::perms(0500));
    EXPECT_NO_THROW(Restart());
    EXPECT_EQ(SaveData::GetCoinsAmount(), 5);
    SaveData::AddCoinsAmount(1, true);
    EXPECT_FALSE(Store::Save());
    // Writing must be allowed again for the save on closing, which brings the 6 to disk, and for
    // the fixture to delete the folder.
    std::filesystem::permissions(folder, std::filesystem::perms(0700));
    Restart();
    EXPECT_EQ(SaveData::GetCoinsAmount(), 6);
}

TEST_F(Storage, ASecondGameIsRefused) {
    // The fixture's own services already hold this folder.
    EXPECT_THAT([&] { Services second(folder); },
                ThrowsMessage<StorageError>(HasSubstr("another game")));
}

TEST_F(Storage, BadSettingsNameTheirLine) {
    for (const char* text :
         {"[mail]\n\nhost = ", "[mail]\n\nport = 'x'", "[developer]\n\nwipe = ''"}) {
        EXPECT_THAT([&] { Configure(text); }, ThrowsMessage<StorageError>(HasSubstr("line 3")));
    }
}

TEST_F(Storage, SettingsChangeTheDeveloperWords) {
    const auto example = Settings::Load(PROJECT_DIR "/assets/settings.example.toml");
    EXPECT_EQ(example.developer.spellWords, DeveloperSettings{}.spellWords);

    Configure("developer.spells.DRAGON = 'roar'");
    const auto choice = DeveloperSettings::current.Find("j8roar").value();
    EXPECT_EQ(choice.slot, 1);
    EXPECT_EQ(choice.spell, SPELL::DRAGON);
    EXPECT_FALSE(DeveloperSettings::current.Find("j8wibnax"));
}

TEST_F(Storage, ThePasswordComesOnlyFromAPrivateFileOrTheEnvironment) {
    Write("settings.toml", "mail.password = 'secret'");
    const auto passwordWith = [&](int mode) {
        // 0640 lets the group read the file, so its password is dropped; 0600 leaves it to the
        // owner alone.
        std::filesystem::permissions(folder + "/settings.toml", std::filesystem::perms(mode));
        return Settings::Load(folder + "/settings.toml").mail.password;
    };
    EXPECT_EQ(passwordWith(0600), "secret");
    EXPECT_EQ(passwordWith(0640), "");
    // The environment wins even over a private file that has a password.
    setenv("RUNE_TAPPER_MAIL_PASSWORD", "other", 1);
    EXPECT_EQ(passwordWith(0600), "other");
    // Later tests in this process would otherwise still see the variable.
    unsetenv("RUNE_TAPPER_MAIL_PASSWORD");
}

}  // namespace
}  // namespace rune
