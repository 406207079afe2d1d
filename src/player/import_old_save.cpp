/*
 * Moves an old XML save into the store. Import asks for its object to be destroyed, stops if the
 * converted flag is set, then reads the file and gives it to Convert, which passes each key and
 * value through a set of handlers. The handlers change the shop's tables and the store without
 * flushing; Convert then saves the tables, and MarkConverted sets the flag so that a later start
 * leaves the new progress alone.
 */
#include "player/import_old_save.h"

#include <charconv>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/plain_file.h"
#include "platform/services/notices.h"
#include "platform/storage/storage_error.h"
#include "platform/storage/store.h"
#include "platform/storage/xml_entries.h"
#include "player/save_data.h"

namespace rune {
namespace {

using Text = std::string_view;

// The old save's names, which must keep their old spelling, "shamen" included. Several differ from
// the enum: "retro" is MERLIN and "black_cat" is JINXED_CAT. RANDOM has no old name.
const std::map<Text, WIZARD> wizardConversion = {
    {"normal", WIZARD::CLASSIC},
    {"wicked_witch", WIZARD::WICKED_WITCH},
    {"fairy", WIZARD::FAIRY},
    {"retro", WIZARD::MERLIN},
    {"fortune_teller", WIZARD::FORTUNE_TELLER},
    {"druid", WIZARD::DRUID},
    {"owl", WIZARD::OWL},
    {"tavrol", WIZARD::TAVROL},
    {"genie", WIZARD::GENIE},
    {"cat_lady", WIZARD::CAT_LADY},
    {"black_cat", WIZARD::JINXED_CAT},
    {"magician", WIZARD::MAGICIAN},
    {"leprechaun", WIZARD::LEPRECHAUN},
    {"invizible", WIZARD::INVIZIBLE},
    {"shamen", WIZARD::SHAMAN},
    {"medusa", WIZARD::MEDUSA},
    {"skull", WIZARD::SKULL},
    {"shaolin_monk", WIZARD::SHAOLIN_MONK},
    {"warlock", WIZARD::WARLOCK},
    {"psychic", WIZARD::PSYCHIC},
    {"drumlock_dude", WIZARD::DRUMLOCK},
};

// The whole text must be one int: " +12 " gives 12, while "12a", an empty text or a number too big
// for an int gives nothing.
std::optional<int> Number(Text text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    // from_chars takes no plus sign, so one is dropped, but "+-5" keeps its own and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return number;
}

void ProcessBackgroundEntries(Text key, Text val) {
    if (val != "true") return;
    if (key == "bgBeanstalkUnlocked") SaveData::UnlockBackground(BACKGROUND::BEANSTALK, false);
    if (key == "bgDrumlockUnlocked") SaveData::UnlockBackground(BACKGROUND::DRUMLOCK, false);
    if (key == "bgJoustingUnlocked") SaveData::UnlockBackground(BACKGROUND::JOUSTING, false);
    if (key == "bgMagmaUnlocked") SaveData::UnlockBackground(BACKGROUND::MAGMA, false);
}

void ProcessSpellEntries(Text key, Text val) {
    constexpr Text PREFIX = "spellUnlocked";
    // One digit follows the prefix and is the SPELL's number, so "spellUnlocked3" is TURRET and 9,
    // UNICORN, is the last.
    if (val == "1" && key.starts_with(PREFIX) && key.size() == PREFIX.size() + 1) {
        SaveData::UnlockSpell(static_cast<SPELL>(key.back() - '0'), false);
    }
}

void ProcessWizardEntries(Text key, Text val) {
    constexpr Text PREFIX = "wizardUnlocked";
    if (val != "true" || !key.starts_with(PREFIX)) return;
    key.remove_prefix(PREFIX.size());
    // Left unsaved, as the other unlocks are, since Convert saves the three tables once at the
    // end.
    if (wizardConversion.contains(key)) SaveData::UnlockWizard(wizardConversion.at(key), false);
}

void ProcessBestScores(Text key, Text val) {
    const auto score = Number(val);
    if (!score) return;
    if (key == "bestScore") Store::SetInt(SaveData::BEST_SCORE_CLASSIC, *score);
    if (key == "bestScore_zen") Store::SetInt(SaveData::BEST_SCORE_ZEN, *score);
    if (key == "bestScore_insane") Store::SetInt(SaveData::BEST_SCORE_INSANE, *score);
}

void ProcessOtherSettings(Text key, Text val) {
    if (key == "tutorialShown" && val == "true") Store::SetInt(SaveData::TUTORIAL_SHOWN, 1);
    if (key == "selectedWizard" && wizardConversion.contains(val))
        SaveData::SetSelectedWizard(wizardConversion.at(val), false);

    const auto number = Number(val);
    if (!number) return;
    const auto mode = static_cast<MODE>(*number);
    // A number beyond INSANE, such as 3, is dropped and the stored mode stays.
    if (key == "diff" && mode >= MODE::ZEN && mode <= MODE::INSANE)
        Store::SetInt(SaveData::LAST_PLAYED_MODE, *number);
    if (key == "coinsCount") SaveData::SetCoinsAmount(*number, true);
    if (key == "totalDrawingCount") SaveData::SetShapesDrawn(*number);
}

/// Nothing when it cannot be read. What stands in the place of the file, or is too large to be one,
/// is said, since it cannot have come from the earlier game.
std::optional<std::string> ReadFile(const std::string& path) {
    try {
        return PlainFile::Read(path, ImportOldSave::MAX_FILE_BYTES);
    } catch (const FileRefused& refusal) {
        Log("File not found! {}", refusal.what());
        if (refusal.reason == FileRefused::Reason::NotAFile ||
            refusal.reason == FileRefused::Reason::TooLarge) {
            Notices::Warn("The old save was not imported.", refusal.what());
        }
        return std::nullopt;
    }
}

// This flush also carries the scores and counts that the handlers left pending.
void MarkConverted() {
    Store::SetInt(SaveData::SAVE_FILE_CONVERTED, 1);
    Store::Save();
}

}  // namespace

void ImportOldSave::Import() {
    // Comes first so that it holds for each return below; the rest needs no member of the object,
    // since `path` is static.
    DestroyObject();
    if (Store::GetInt(SaveData::SAVE_FILE_CONVERTED) == 1) return Log("ALREADY CONVERTED!");

    Log("Tessel path:{}", path);
    const auto text = ReadFile(path);
    // An old save that cannot be read counts as converted, so it is looked for once.
    if (!text) return MarkConverted();
    try {
        Convert(*text);
    } catch (const StorageError& error) {
        // The flag stays unset here, so the next start tries the file again.
        return Log("The old save is damaged: {}", error.what());
    }
    MarkConverted();
    SaveData::DebugBackgrounds();
    SaveData::DebugSpells();
    SaveData::DebugWizards();
    Log("DESTROY");
}

void ImportOldSave::Convert(std::string_view text) {
    for (const auto& [key, value] : ParseXmlEntries(text)) {
        Log("key:{}, val:{}", key, value);
        ProcessEntry(key, value);
    }
    SaveData::SaveBackgrounds();
    SaveData::SaveWizards();
    SaveData::SaveSpells();
}

// Each handler sees every entry and picks out its own keys. No key belongs to two of them, so
// their order does not matter.
void ImportOldSave::ProcessEntry(std::string_view key, std::string_view val) {
    ProcessBackgroundEntries(key, val);
    ProcessSpellEntries(key, val);
    ProcessWizardEntries(key, val);
    ProcessBestScores(key, val);
    ProcessOtherSettings(key, val);
}

}  // namespace rune
