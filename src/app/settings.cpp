/*
 * Loads the settings from a TOML file, with the mail password optionally taken from the
 * environment. Load gets the text, ReadFile overwrites the defaults with the keys that are
 * present, and Reader turns a bad value into a StorageError that names the file and line. A file
 * that is refused for other reasons than being unreadable gives the defaults.
 */
#include "app/settings.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "platform/core/plain_file.h"
#include "platform/services/notices.h"
#include "platform/storage/storage_error.h"

namespace rune {
namespace {

namespace fs = std::filesystem;

constexpr const char* PASSWORD_VARIABLE = "RUNE_TAPPER_MAIL_PASSWORD";

/// Reads typed values out of one TOML file.
class Reader {
public:
    Reader(const std::string& path, std::string_view text) : path(path) {
        try {
            table = toml::parse(text, path);
        } catch (const toml::parse_error& error) {
            // The parser's own words can quote the file, which may hold a password.
            Fail(error.source(), "this is not valid TOML");
        }
    }

    /// Leaves `target` alone when the key is absent.
    template <class T>
    void Read(std::string_view key, T& target) const {
        // The key is a dotted path: mail.host is the key host in the table [mail].
        const toml::node* node = table.at_path(key).node();
        if (!node) return;
        const auto value = node->value<T>();
        if (!value) Fail(node->source(), fmt::format("{} has the wrong type", key));
        target = *value;
    }

    /// An empty word would match an empty field.
    void ReadWord(std::string_view key, std::string& word) const {
        Read(key, word);
        if (word.empty())
            Fail(table.at_path(key).node()->source(), fmt::format("{} is empty", key));
    }

private:
    // The message names the key and the line but not the value, so a mistyped password is not
    // shown.
    [[noreturn]] void Fail(const toml::source_region& where, std::string_view problem) const {
        throw StorageError(fmt::format("{}, line {}: {}", path, where.begin.line, problem));
    }

    std::string path;
    toml::table table;
};

void ReadMail(const Reader& file, FeedbackSettings& mail) {
    file.Read("mail.host", mail.server.host);
    file.Read("mail.port", mail.server.port);
    file.Read("mail.certificate_file", mail.server.certificateFile);
    file.Read("mail.from", mail.from);
    file.Read("mail.to", mail.to);
    file.Read("mail.password", mail.password);
}

void ReadDeveloper(const Reader& file, DeveloperSettings& developer) {
    file.Read("developer.presses", developer.presses);
    file.Read("developer.press_gap", developer.pressGap);
    file.ReadWord("developer.maker_only", developer.makerOnlyWord);
    file.ReadWord("developer.wipe", developer.wipeWord);
    file.ReadWord("developer.first_slot", developer.slotPrefixes[0]);
    file.ReadWord("developer.second_slot", developer.slotPrefixes[1]);
    // The words follow the SPELL values one by one, starting at NONE: the first key is named after
    // NONE itself, because spell++ yields the value before stepping. Reordering the enum or the
    // array changes which key fills which word.
    auto spell = static_cast<int>(SPELL::NONE);
    for (std::string& word : developer.spellWords) {
        file.ReadWord(fmt::format("developer.spells.{}", NameOf(static_cast<SPELL>(spell++))),
                      word);
    }
}

// True if the group or everyone else has read permission: mode 640 or 604 gives true, 600 false.
// Write permission alone does not count.
bool OthersCanRead(const std::string& path) {
    return (fs::status(path).permissions() & (fs::perms::group_read | fs::perms::others_read)) !=
           fs::perms::none;
}

Settings ReadFile(const std::string& path, std::string_view text) {
    const Reader file(path, text);
    Settings settings;
    file.Read("old_save.path", settings.oldSavePath);
    file.Read("remote_settings.address", settings.remoteSettingsAddress);
    file.Read("adverts.unit", settings.advertUnit);
    file.Read("adverts.ask_consent", settings.askConsent);
    file.Read("pages.site", settings.pages.site);
    file.Read("pages.more_games", settings.pages.moreGames);
    file.Read("pages.share_link", settings.pages.shareLink);
    ReadMail(file, settings.mail);
    ReadDeveloper(file, settings.developer);

    // Checked only when the file holds a password, so a settings file without one may be readable
    // by anyone. Just the password is dropped; the other settings still apply.
    if (!settings.mail.password.empty() && OthersCanRead(path)) {
        settings.mail.password.clear();
        Notices::Warn("The mail password was ignored.",
                      "others can read " + path + "; use chmod 600");
    }
    return settings;
}

/// Nothing when there is no file. Whatever stands in its place is no file of settings either,
/// and is taken as none, with a notice.
std::optional<std::string> TextOf(const std::string& path) {
    try {
        return PlainFile::Read(path, Settings::MAX_FILE_BYTES);
    } catch (const FileRefused& refusal) {
        // An unreadable file stops the loading instead of falling back to the defaults. Of the
        // other refusals, a missing file passes silently and the rest leave a notice.
        if (refusal.reason == FileRefused::Reason::Unreadable) throw StorageError(refusal.what());
        if (refusal.reason != FileRefused::Reason::Missing)
            Notices::Warn("The settings file was ignored.", refusal.what());
        return std::nullopt;
    }
}

}  // namespace

Settings Settings::Load(const std::string& path) {
    const auto text = TextOf(path);
    Settings settings = text ? ReadFile(path, *text) : Settings{};
    // Applied last, so it wins over the file's password and also stands in for one that was
    // dropped because of the permissions. A variable that is set but empty clears the password.
    if (const char* password = std::getenv(PASSWORD_VARIABLE)) settings.mail.password = password;
    return settings;
}

}  // namespace rune
