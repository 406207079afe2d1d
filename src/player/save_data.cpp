/*
 * Reads and writes the player's progress. Slots are loaded into `levels` and changed there, while
 * settings, flags and selections are fetched from the store on each call. Slot changes are flushed
 * by SaveLevel and settings by Write, but coins and drawings go to the store without a flush.
 * Stored counts and selections are brought into range as they are read. IsOwnKey repeats the key
 * names used throughout and has to grow with them.
 */
#include "player/save_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/log.h"
#include "platform/storage/store.h"
#include "player/campaign.h"

namespace rune {
namespace {

// Slot 3's unlock flag is "level3unl".
std::string LevelKey(int index, const char* postfix) {
    return SaveData::LEVEL_PREFIX + std::to_string(index) + postfix;
}

// Adding in 64 bits cannot overflow for two ints, so the clamp sees the true sum: the largest int
// plus 1 stays the largest int.
int SaturatingSum(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

/// Coins, drawings and sessions only ever rise, saturating, or fall as far as 0; a count below
/// that, stored or brought over from the old save, is held there too.
int HeldCount(int count) {
    return std::max(count, 0);
}

bool Flag(const char* key) {
    return Store::GetInt(key) == 1;
}

// Without `flush` the value waits in the store for the next Save, whoever asks for it.
void Write(const char* key, int value, bool flush = true) {
    Store::SetInt(key, value);
    if (flush) Store::Save();
}

/// A number that names nothing would leave a run without its wizard or its scenery.
template <class Item>
Item Selection(const char* key) {
    // A stored wizard of 40 has no name and becomes CLASSIC; RANDOM has one and is returned as it
    // is.
    const auto item = static_cast<Item>(Store::GetInt(key));
    return NameOf(item).empty() ? Item::CLASSIC : item;
}

}  // namespace

// Built during static initialisation, when each slot already reads its progress from the store.
std::vector<SaveData::LEVEL_INFO> SaveData::levels = CampaignLevels();

SaveData::LEVEL_INFO::LEVEL_INFO(int index, std::string levelName, LAYOUT layout, PORTRAIT portrait,
                                 std::string kingText, std::string text1, std::string text2,
                                 std::string text3)
    : levelName(std::move(levelName)),
      layout(layout),
      portrait(portrait),
      kingText(std::move(kingText)),
      text1(std::move(text1)),
      text2(std::move(text2)),
      text3(std::move(text3)) {
    // The briefing comes from the caller, but the progress comes from the store, so `index` must
    // be the slot's place in `levels`.
    Load(index);
}

// Touches the progress and not the briefing, so LoadData can refresh a slot in place.
void SaveData::LEVEL_INFO::Load(int index) {
    unlocked = Store::GetInt(LevelKey(index, UNLOCK_POSTFIX)) == 1;
    completed = Store::GetInt(LevelKey(index, COMPLETED_POSTFIX)) == 1;
    starsAchieved = Store::GetInt(LevelKey(index, STARS_POSTFIX));
    score = Store::GetInt(LevelKey(index, SCORE_POSTFIX));
}

// Coins start at 0 here, and the store's amount comes in with the next GetCoinsAmount or LoadData.
void SaveData::Reset() {
    LoadUnlockTables();
    levels = CampaignLevels();
    coins = lastPlayedLevel = gameSession = 0;
    playerOfferedRating = false;
    lastUnlockedSpell = spellToDebug = spellToDebug2 = SPELL::NONE;
}

void SaveData::LoadData() {
    for (int i = 0; i < LEVEL_COUNT; ++i) levels[i].Load(i);
    GetCoinsAmount();
}

// Tells the game's keys from foreign ones by trying the fixed names, then the prefixes, then the
// names built from slots and shop items. A new key that none of these cover has to be added here
// too, or it will be taken for a foreign one.
bool SaveData::IsOwnKey(std::string_view key) {
    static constexpr std::string_view KEYS[] = {LAST_PLAYED,
                                                COINS_SAVE_KEY,
                                                SELECTED_WIZARD_SAVE_KEY,
                                                SELECTED_BACKGROUND_SAVE_KEY,
                                                BEST_SCORE_CLASSIC,
                                                BEST_SCORE_ZEN,
                                                BEST_SCORE_INSANE,
                                                BEST_SCORE_TIME_ATTACK,
                                                LAST_PLAYED_MODE,
                                                TUTORIAL_SHOWN,
                                                SHAPES_DRAWN,
                                                GDPR_ACCEPTED,
                                                SAVE_FILE_CONVERTED,
                                                DEBUG_SPELLS,
                                                PELLMAR_ONLY,
                                                SHARE_USED,
                                                GMG_USED,
                                                HAPTIC,
                                                GAME_RATED,
                                                GAME_SESSION,
                                                "currentMode",
                                                "lives",
                                                "lastLife",
                                                "lastGift",
                                                "prefsSfxEnabled",
                                                "prefsMsxEnabled",
                                                "speed_multiplier",
                                                "ran",
                                                "speed",
                                                "coin timer",
                                                "default enemy percent",
                                                "invincible enemy percent",
                                                "exploder enemy percent",
                                                "swipe"};
    if (std::ranges::find(KEYS, key) != std::end(KEYS)) return true;
    // The first prefix covers the results that LivesController keeps, whatever the level number.
    if (key.starts_with("levelData_") || key.starts_with(Store::SERVICE_PREFIX)) return true;

    // Slot keys are compared whole, so "level19unl" is the game's own and "level20unl" is not.
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        for (const char* postfix :
             {UNLOCK_POSTFIX, COMPLETED_POSTFIX, STARS_POSTFIX, SCORE_POSTFIX}) {
            if (key == LevelKey(i, postfix)) return true;
        }
    }
    const auto isItemKey = [key](const auto& entry) {
        const std::string& prefix = entry.second.saveNamePrefix;
        return key == prefix + UNLOCK_POSTFIX || key == prefix + AMOUNT_POSTFIX;
    };
    // A spell's bare name, as NameOf gives it, is a key as well.
    const auto isInventoryKey = [key](const auto& entry) { return key == NameOf(entry.first); };
    return std::ranges::any_of(spells, isItemKey) || std::ranges::any_of(spells, isInventoryKey) ||
           std::ranges::any_of(backgrounds, isItemKey) || std::ranges::any_of(wizards, isItemKey);
}

// Without `save` the amount lives in `coins` alone, and the next GetCoinsAmount reads the store
// over it.
void SaveData::SetCoinsAmount(int amount, bool save) {
    coins = HeldCount(amount);
    if (save) Store::SetInt(COINS_SAVE_KEY, coins);
}

int SaveData::GetCoinsAmount() {
    return coins = HeldCount(Store::GetInt(COINS_SAVE_KEY));
}

void SaveData::AddCoinsAmount(int amount, bool save) {
    // Adding -8 to 5 coins gives -3, which SetCoinsAmount holds at 0.
    SetCoinsAmount(SaturatingSum(GetCoinsAmount(), amount), save);
}

bool SaveData::DeductCoinAmount(int amount) {
    // A price equal to the balance is allowed and leaves 0. GetCoinsAmount has refreshed `coins`
    // for the line below.
    if (GetCoinsAmount() < amount) return false;
    // Widened before the minus, since the lowest int has no positive counterpart.
    SetCoinsAmount(SaturatingSum(coins, -std::int64_t{amount}), true);
    return true;
}

void SaveData::SetSelectedWizard(WIZARD wizardEnum, bool save) {
    Write(SELECTED_WIZARD_SAVE_KEY, static_cast<int>(wizardEnum), save);
}

WIZARD SaveData::GetSelectedWizard() {
    return Selection<WIZARD>(SELECTED_WIZARD_SAVE_KEY);
}

void SaveData::SetSelectedBackground(BACKGROUND backgroundEnum, bool save) {
    Write(SELECTED_BACKGROUND_SAVE_KEY, static_cast<int>(backgroundEnum), save);
    Log("SetSelectedBakcground:{}/{}", NameOf(backgroundEnum), static_cast<int>(backgroundEnum));
}

BACKGROUND SaveData::GetSelectedBackground() {
    const auto background = Selection<BACKGROUND>(SELECTED_BACKGROUND_SAVE_KEY);
    Log("GetSelectedbackground:{}/{}", NameOf(background), static_cast<int>(background));
    return background;
}

bool SaveData::IsHapticEnabled() {
    // Haptics are on until the player turns them off, so a missing key reads as 1.
    return Store::GetInt(HAPTIC, 1) == 1;
}

void SaveData::SetHapticEnabled(bool isEnabled) {
    Write(HAPTIC, isEnabled);
}

bool SaveData::IsDebugSpellsOn() {
    return Flag(DEBUG_SPELLS);
}

void SaveData::SetDebugSpells(bool debug, bool save) {
    Write(DEBUG_SPELLS, debug, save);
}

bool SaveData::IsPellmarOnlyBuild() {
    return Flag(PELLMAR_ONLY);
}

void SaveData::SetPellmarOnlyBuild(bool status) {
    Write(PELLMAR_ONLY, status);
}

bool SaveData::GetGMGUsed() {
    return Flag(GMG_USED);
}

void SaveData::SetGMGUsed(bool used) {
    Write(GMG_USED, used);
}

bool SaveData::GetShareUsed() {
    return Flag(SHARE_USED);
}

void SaveData::SetShareUsed(bool used) {
    Write(SHARE_USED, used);
}

bool SaveData::IsTutorialShown() {
    return Flag(TUTORIAL_SHOWN);
}

void SaveData::SaveTutorialShown() {
    Write(TUTORIAL_SHOWN, 1);
}

bool SaveData::IsGDPRAccepted() {
    // Any non-zero number counts as accepted, unlike Flag, which needs 1.
    return Store::GetInt(GDPR_ACCEPTED) != 0;
}

void SaveData::SetGDPRAccepted(bool accepted, bool save) {
    Write(GDPR_ACCEPTED, accepted, save);
}

bool SaveData::HasUserRatedGame() {
    return Flag(GAME_RATED);
}

void SaveData::UserRatedGame() {
    Write(GAME_RATED, 1);
}

int SaveData::GetShapesDrawn() {
    return HeldCount(Store::GetInt(SHAPES_DRAWN));
}

void SaveData::SetShapesDrawn(int shapes) {
    Store::SetInt(SHAPES_DRAWN, HeldCount(shapes));
}

void SaveData::IncreaseGameSession() {
    // The store holds the number of the coming session: with no key, this is session 1 and 2 is
    // stored for the next start.
    gameSession = HeldCount(Store::GetInt(GAME_SESSION, 1));
    Write(GAME_SESSION, SaturatingSum(gameSession, 1));
}

void SaveData::UnlockLevel(int index, bool save) {
    levels.at(index).unlocked = true;
    if (save) SaveLevel(index);
}

void SaveData::UnlockNextLevel(int currentIndex, bool save) {
    // Finishing slot 18 opens 19; the last slot has nothing after it, so 19 changes nothing.
    if (currentIndex < LEVEL_COUNT - 1) UnlockLevel(currentIndex + 1, save);
}

void SaveData::CompleteLevel(int index, bool save) {
    levels.at(index).completed = true;
    if (save) SaveLevel(index);
}

void SaveData::SetStarsAchieved(int index, int starsAchieved, bool save) {
    levels.at(index).starsAchieved = starsAchieved;
    if (save) SaveLevel(index);
}

void SaveData::SetScore(int index, int score, bool save) {
    levels.at(index).score = score;
    if (save) SaveLevel(index);
}

// Stores all four fields even when one changed, so an earlier change made without `save` goes out
// too.
void SaveData::SaveLevel(int index) {
    const LEVEL_INFO& level = levels.at(index);
    Store::SetInt(LevelKey(index, UNLOCK_POSTFIX), level.unlocked);
    Store::SetInt(LevelKey(index, COMPLETED_POSTFIX), level.completed);
    Store::SetInt(LevelKey(index, STARS_POSTFIX), level.starsAchieved);
    Store::SetInt(LevelKey(index, SCORE_POSTFIX), level.score);
    Store::Save();
}

int SaveData::GetIndexOfLastPlayedLevel() {
    // Reads the store and not `lastPlayedLevel`, so an index set without `save` does not show here
    // yet.
    return Store::GetInt(LAST_PLAYED);
}

void SaveData::SetLastPlayedLevelIndex(int index, bool save) {
    lastPlayedLevel = index;
    if (save) SaveLastPlayedLevelIndex();
}

void SaveData::SaveLastPlayedLevelIndex() {
    Write(LAST_PLAYED, lastPlayedLevel);
}

}  // namespace rune
