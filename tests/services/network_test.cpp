/*
 * Runs the remote settings and the feedback mail against a local Python server, one process for
 * each Server object. Fetch points the settings at it and plays frames until something is logged,
 * while Submit fills in a feedback panel and checks the log straight after pressing its button.
 * Both go through Configure, which restarts the services.
 */
#include <csignal>

#include "player/services/level_feedback.h"
#include "player/services/remote_settings_manager.h"
#include "services/services_test.h"

namespace rune {
namespace {

using Remote = RemoteSettingsManager;

/// Runs server.py for as long as it lives.
class Server {
public:
    Server(const char* kind, const std::string& folder) {
        setenv("no_proxy", "127.0.0.1", 1);
        // exec puts Python in the shell's place, and the quotes hold a folder name with a space in
        // it together as one argument.
        const auto command =
            fmt::format("exec /usr/bin/python3 '{}/tests/services/server.py' {} '{}'", PROJECT_DIR,
                        kind, folder);
        output = popen(command.c_str(), "r");
        // Blocks until the script has printed its process number and port, so no test connects
        // before they are known.
        if (std::fscanf(output, "%d %d", &process, &port) != 2)
            throw std::runtime_error("no server");
    }

    ~Server() {
        // pclose waits for the process to end, so the kill has to come first.
        kill(process, SIGKILL);
        pclose(output);
    }

    int port = 0;

private:
    FILE* output;
    pid_t process = 0;
};

class Online : public ServicesTest {
protected:
    void Fetch(const Server& server, const char* name = "remote.json") {
        Configure(
            fmt::format("remote_settings.address = 'http://127.0.0.1:{}/{}'", server.port, name));
        NewObject().Add<Remote>();
        NewObject().Add<Remote>();  // A later copy must not take the answer with it.
        logged.clear();
        // Up to 15,000 turns of at least a millisecond, each with a frame so that an answer can
        // arrive. Running out of turns fails nothing here; the callers' checks do that.
        for (int i = 0; i < 15'000 && logged.empty(); ++i) {
            usleep(1000);
            Play(1);
        }
    }

    void Submit(const Server& server, bool trusted, const char* password = "secret") {
        Configure(
            fmt::format("[mail]\nhost = '127.0.0.1'\nport = {}\ncertificate_file = '{}'\n"
                        "from = 'from@example.org'\nto = 'to@example.org'",
                        server.port, trusted ? folder + "/certificate.pem" : ""));
        logged.clear();
        auto& panel = NewObject().Add<LevelFeedback>();
        panel.mailPass = password;
        // The line break would start a header of its own if the name went into the subject
        // unchanged.
        panel.levelName = [] { return "zen\r\nBcc: spy@example.org"; };
        panel.inputField = &NewObject().Add<TextField>();
        // A lone dot ends a message in SMTP unless it is escaped, so the text after it shows
        // whether the whole body arrived.
        panel.inputField->text = "Très dur\n.\nreally";
        panel.SubmitButtonPressed();
        EXPECT_FALSE(panel.IsActive());
        EXPECT_THAT(logged, Not(HasSubstr(password)));
    }

    void ExpectNoMail() {
        EXPECT_THAT(logged, HasSubstr("MAIL ERROR: "));
        EXPECT_EQ(Read("mail.txt"), "");
    }
};

TEST_F(Online, ARemoteMessageShowsOnceAndWrongTypesTakeDefaults) {
    const Server server("http", folder);
    // 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; the default of 30 is expected
    // instead.
    Write("remote.json",
          R"({"PopUpEnabled": true, "PopUpSaveDataName": "news", "PopUpTitle": "Hello",
                             "ShowBanner": "yes", "SkipAdTime": 4294967297})");
    Fetch(server);
    EXPECT_TRUE(Remote::ShouldShowPopUp());
    EXPECT_EQ(Remote::RS_PopUpTitle, "Hello");
    EXPECT_FALSE(Remote::ShouldDisplayBanner());
    EXPECT_EQ(Remote::RS_SkipAdTime, 30);

    Remote::MarkPopUpAsShown();
    Fetch(server);
    EXPECT_TRUE(Remote::RS_loaded);
    EXPECT_FALSE(Remote::ShouldShowPopUp());
}

TEST_F(Online, AMissingGarbledOrHugeAnswerLeavesTheDefaults) {
    const Server server("http", folder);
    Write("garbled", R"({"ShowBanner": tr)");
    Write("deep", std::string(30'000, '[') + std::string(30'000, ']'));
    // Valid JSON two bytes over the cap, so its size is what has it refused.
    Write("huge", "{}" + std::string(Network::MAX_DOWNLOAD_BYTES, ' '));
    for (const char* name : {"missing", "garbled", "deep", "huge"}) {
        Fetch(server, name);
        EXPECT_EQ(logged, "unknown configResponse\n") << name;
        EXPECT_FALSE(Remote::RS_loaded);
    }
}

TEST_F(Online, TheServerCannotNameTheGamesOwnKeys) {
    for (const std::string key :
         {"coins", "sp_dragonunl", "level19compl", "BOLT", "service/consent"}) {
        Remote::HandleRemoteValues(
            JsonObject{{{"PopUpEnabled", true}, {"PopUpSaveDataName", key}}});
        EXPECT_FALSE(Remote::ShouldShowPopUp()) << key;
        // Marking must not write either, or the refused name would become a key of the store.
        Remote::MarkPopUpAsShown();
        EXPECT_FALSE(Store::HasKey(key)) << key;
    }
}

TEST_F(Online, MailNeedsAValidCertificateAndLogin) {
    const Server server("smtp", folder);
    Submit(server, false);
    ExpectNoMail();
    // The certificate is accepted this time, which leaves the password as the reason to fail.
    Submit(server, true, "mistaken");
    ExpectNoMail();

    Submit(server, true);
    const std::string mail = Read("mail.txt");
    EXPECT_THAT(mail, HasSubstr("Subject: LEVEL: zen")) << logged;
    EXPECT_THAT(mail, Not(HasSubstr("\nBcc")));
    EXPECT_THAT(mail, testing::EndsWith("\n\nDate:" + WallClock::Format(now, "%Y-%m-%d %H:%M:%S") +
                                        "\nTrès dur\n.\nreally"));
}

TEST_F(Online, MailIsNeverSentInTheClear) {
    Submit(Server("smtp-plain", folder), false);
    ExpectNoMail();
}

TEST_F(Online, SlowServersAreGivenUpOn) {
    const Server server("silent", folder);
    // The client has to give up by itself before Fetch runs out of turns, or the log would stay
    // empty.
    Fetch(server);
    EXPECT_EQ(logged, "unknown configResponse\n");
    Submit(server, false);
    ExpectNoMail();
}

}  // namespace
}  // namespace rune
