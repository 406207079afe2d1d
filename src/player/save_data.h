/*
 * Gathers the player's progress behind static functions, so the whole game shares one copy.
 * Campaign slots sit in a vector and are reached by index; wizards, spells and backgrounds each
 * sit in a map from enum to shop item. The names of the store's keys are declared here, and those
 * of slots and items are put together from a prefix and a postfix. A change made with `save` off
 * stays in memory or waits in the store until one of the Save functions or a later flush carries
 * it out.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "player/choices.h"

namespace rune {

/// The player's progress: names the store's keys and keeps the campaign slots and the shop's
/// tables. A `save` argument asks for the change to be stored at once.
class SaveData {
public:
    enum class LAYOUT { ONE_PANEL, TWO_PANELS, THREE_PANELS };
    enum class PORTRAIT { CLASSIC_KING, TROLL, BEAVER, JOKER, ORC, SKELETON, FAIRY, RED_NOSE };

    /// One campaign slot: its briefing, and how the player has done there.
    struct LEVEL_INFO {
        LEVEL_INFO(int index, std::string levelName, LAYOUT layout, PORTRAIT portrait,
                   std::string kingText, std::string text1, std::string text2, std::string text3);
        void Load(int index);

        std::string levelName;
        bool unlocked = false;
        bool completed = false;
        int starsAchieved = 0;
        int score = 0;
        LAYOUT layout;
        PORTRAIT portrait;
        std::string kingText, text1, text2, text3;
    };

    /// One item of the shop.
    struct SAVE_INFO {
        SAVE_INFO(std::string prefix, int price);
        void Save(bool saveAmount, bool saveUnlocked, bool flush) const;

        // Put before UNLOCK_POSTFIX or AMOUNT_POSTFIX to make this item's keys.
        std::string saveNamePrefix;
        int amount;
        bool unlocked;
        int price;
    };

    // Must agree with what CampaignLevels builds: loops run to this count and index `levels`
    // without a check.
    static constexpr int LEVEL_COUNT = 20;

    // A changed string, here or below, would leave whatever a save holds under the old one unread.
    static constexpr const char* LEVEL_PREFIX = "level";
    static constexpr const char* UNLOCK_POSTFIX = "unl";
    static constexpr const char* COMPLETED_POSTFIX = "compl";
    static constexpr const char* STARS_POSTFIX = "stars";
    static constexpr const char* SCORE_POSTFIX = "score";
    static constexpr const char* LAST_PLAYED = "lastPlayed";
    static constexpr const char* AMOUNT_POSTFIX = "amo";
    static constexpr const char* COINS_SAVE_KEY = "coins";
    static constexpr const char* SELECTED_WIZARD_SAVE_KEY = "selectedWizard";
    static constexpr const char* SELECTED_BACKGROUND_SAVE_KEY = "selectedBackground";
    // The old save's "bestScore" arrives here, its "bestScore_zen" and "bestScore_insane" in the
    // next two.
    static constexpr const char* BEST_SCORE_CLASSIC = "classicHiscore";
    static constexpr const char* BEST_SCORE_ZEN = "zenHiscore";
    static constexpr const char* BEST_SCORE_INSANE = "insaneHiscore";
    static constexpr const char* BEST_SCORE_TIME_ATTACK = "timeAttackHiscore";
    static constexpr const char* LAST_PLAYED_MODE = "playedMode";
    static constexpr const char* TUTORIAL_SHOWN = "tutorialShown";
    static constexpr const char* SHAPES_DRAWN = "shapesDrawn";
    static constexpr const char* GDPR_ACCEPTED = "GDPRAccepted";
    // Set to 1 by ImportOldSave, which then leaves the store alone on later starts.
    static constexpr const char* SAVE_FILE_CONVERTED = "saveConverted";
    static constexpr const char* DEBUG_SPELLS = "debugSpells";
    static constexpr const char* PELLMAR_ONLY = "PellmarOnly";
    static constexpr const char* SHARE_USED = "ShareUsed";
    static constexpr const char* GMG_USED = "GMGUsed";
    static constexpr const char* HAPTIC = "Haptic";
    static constexpr const char* GAME_RATED = "gameRated";
    static constexpr const char* GAME_SESSION = "gameSession";

    // A slot's place here is the index that the functions below take, from 0 to LEVEL_COUNT - 1.
    static std::vector<LEVEL_INFO> levels;
    // IsOwnKey takes the prefixes from these three maps, so an item left out of its map has its
    // keys taken for foreign.
    static std::map<SPELL, SAVE_INFO> spells;
    static std::map<BACKGROUND, SAVE_INFO> backgrounds;
    static std::map<WIZARD, SAVE_INFO> wizards;
    // The amount as last read or set; GetCoinsAmount brings it up to date, so call that for the
    // balance.
    static inline int coins = 0;
    // May run ahead of the store until SaveLastPlayedLevelIndex.
    static inline int lastPlayedLevel = 0;
    // 0 until IncreaseGameSession has run.
    static inline int gameSession = 0;
    static inline bool playerOfferedRating = false;
    /// Just bought, and not yet shown off in a run.
    static inline SPELL lastUnlockedSpell = SPELL::NONE;
    static inline SPELL spellToDebug = SPELL::NONE;
    static inline SPELL spellToDebug2 = SPELL::NONE;

    /// Starts over from what the store holds, as at the start of the program.
    static void Reset();
    /// Reads the slots and the coins again.
    static void LoadData();
    /// Whether the game keeps something of its own under that key.
    static bool IsOwnKey(std::string_view key);

    /// Here `save` writes the store, but leaves it to the next flush.
    static void SetCoinsAmount(int amount, bool save);
    // Reads the store each time and refreshes `coins`; a negative stored amount comes back as 0.
    static int GetCoinsAmount();
    static void AddCoinsAmount(int amount, bool save);
    // False, with nothing taken, when the amount is more than the player has. On success the store
    // is written but not flushed.
    static bool DeductCoinAmount(int amount);

    static void SetSelectedWizard(WIZARD wizardEnum, bool save);
    static WIZARD GetSelectedWizard();
    static void SetSelectedBackground(BACKGROUND backgroundEnum, bool save);
    static BACKGROUND GetSelectedBackground();

    static bool IsHapticEnabled();
    static void SetHapticEnabled(bool isEnabled);
    static bool IsDebugSpellsOn();
    static void SetDebugSpells(bool debug, bool save);
    static bool IsPellmarOnlyBuild();
    static void SetPellmarOnlyBuild(bool status);
    static bool GetGMGUsed();
    static void SetGMGUsed(bool used);
    static bool GetShareUsed();
    static void SetShareUsed(bool used);
    static bool IsTutorialShown();
    static void SaveTutorialShown();
    static bool IsGDPRAccepted();
    static void SetGDPRAccepted(bool accepted, bool save);
    static bool HasUserRatedGame();
    static void UserRatedGame();
    static int GetShapesDrawn();
    // Replaces the total instead of adding to it, and leaves the flush to a later Save.
    static void SetShapesDrawn(int shapes);
    // Each call moves on by one session, so calling it twice in a run skips a number.
    static void IncreaseGameSession();
    static int GetSessionNumber() { return gameSession; }

    // These readers throw std::out_of_range for an index outside `levels`, and answer from memory,
    // so a change made straight in the store shows after LoadData.
    static bool IsLevelUnlocked(int index) { return levels.at(index).unlocked; }
    static bool IsLevelCompleted(int index) { return levels.at(index).completed; }
    static const std::string& GetLevelName(int index) { return levels.at(index).levelName; }
    static int GetStarsAchieved(int index) { return levels.at(index).starsAchieved; }
    static int GetScore(int index) { return levels.at(index).score; }
    static void UnlockLevel(int index, bool save);
    static void UnlockNextLevel(int currentIndex, bool save);
    static void CompleteLevel(int index, bool save);
    /// These two overwrite a better result: compare first.
    static void SetStarsAchieved(int index, int starsAchieved, bool save);
    static void SetScore(int index, int score, bool save);
    static void SaveLevel(int index);
    static int GetIndexOfLastPlayedLevel();
    static void SetLastPlayedLevelIndex(int index, bool save);
    static void SaveLastPlayedLevelIndex();

    static bool IsWizardUnlocked(WIZARD wizard);
    // With `save` off, a call to SaveWizards has to follow, as ImportOldSave does once for all its
    // unlocks.
    static void UnlockWizard(WIZARD wizard, bool save);
    static void SaveWizards();
    static int GetWizardPrice(WIZARD wizard);
    static int HowManyWizardsUnlocked();
    static int HowManyWizardsInTotal() { return static_cast<int>(wizards.size()); }
    static bool AreThereAnyWizardsAvailableToUnlock();
    static void DebugWizards();
    static std::vector<WIZARD> GetUnlockedWizardsEnumList();

    static bool IsSpellUnlocked(SPELL spell);
    static void UnlockSpell(SPELL spell, bool save);
    static void SaveSpells();
    static int GetSpellPrice(SPELL spell);
    static int HowManySpellsUnlocked();
    static int HowManySpellsInTotal() { return static_cast<int>(spells.size()); }
    static bool AreThereAnySpellsAvailableToUnlock();
    static void DebugSpells();
    static std::vector<SPELL> GetUnlockedSpellsEnumList();
    static bool AreAllSpellsUnlocked();
    static int GetSpellAmount(SPELL spell);

    static bool IsBackgroundUnlocked(BACKGROUND background);
    static void UnlockBackground(BACKGROUND background, bool save);
    static void SaveBackgrounds();
    static int GetBackgroundPrice(BACKGROUND background);
    static int HowManyBackgroundsUnlocked();
    static int HowManyBackgroundsInTotal() { return static_cast<int>(backgrounds.size()); }
    static bool AreThereAnyBackgroundsAvailableToUnlock();
    static void DebugBackgrounds();

private:
    // Reset runs this before rebuilding `levels`, so that the shop starts over as well.
    static void LoadUnlockTables();
};

}  // namespace rune
