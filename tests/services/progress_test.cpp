/*
 * Checks the player's progress after purchases, restarts, an import of the old save and time away.
 * Restart reopens the same folder, so the values read afterwards show what was kept. Import writes
 * a small XML file, points the settings at it and runs ImportOldSave for one frame. Lives are
 * tested by moving the fixture's clock.
 */
#include <climits>

#include "player/import_old_save.h"
#include "player/lives_controller.h"
#include "player/services/social_helper.h"
#include "services/services_test.h"

namespace rune {
namespace {

using testing::ElementsAre;

class Progress : public ServicesTest {
protected:
    template <class T>
    void Start() {
        NewObject().Add<T>();
        Play(1);
    }

    void Import(const std::string& elements) {
        Write("old.xml", "<data>" + elements + "</data>");
        Configure("old_save.path = '" + folder + "/old.xml'");
        Start<ImportOldSave>();
    }

    static std::string Entry(std::string_view key, std::string_view value) {
        return fmt::format("<element key='{}' value='{}'/>", key, value);
    }
};

TEST_F(Progress, CoinsBuyExactlyAndSaturate) {
    SaveData::SetCoinsAmount(499, true);
    EXPECT_FALSE(SaveData::AreThereAnySpellsAvailableToUnlock());
    EXPECT_FALSE(SaveData::DeductCoinAmount(500));
    SaveData::AddCoinsAmount(1, true);
    EXPECT_TRUE(SaveData::AreThereAnyWizardsAvailableToUnlock());
    EXPECT_FALSE(SaveData::AreThereAnyBackgroundsAvailableToUnlock());
    // Unlocking takes no coins: all 500 are still there for the deduction below.
    SaveData::UnlockSpell(SPELL::SLOW, true);
    EXPECT_FALSE(SaveData::AreThereAnySpellsAvailableToUnlock());
    EXPECT_TRUE(SaveData::DeductCoinAmount(500));
    EXPECT_EQ(SaveData::GetCoinsAmount(), 0);

    // The second addition would overflow an int, so the amount is held at INT_MAX.
    for (int i = 0; i < 2; ++i) SaveData::AddCoinsAmount(INT_MAX, true);
    EXPECT_EQ(SaveData::GetCoinsAmount(), INT_MAX);
}

TEST_F(Progress, OnlyWhatWasSavedSurvivesARestart) {
    SaveData::IncreaseGameSession();
    SaveData::UnlockWizard(WIZARD::OWL, true);
    // SKULL, passed false, is locked after the restart, while the stars passed false below are
    // kept.
    SaveData::UnlockWizard(WIZARD::SKULL, false);
    SaveData::SetStarsAchieved(3, 2, false);
    SaveData::UnlockNextLevel(2, true);
    SaveData::UnlockNextLevel(19, true);
    // Neither number is taken as a choice; both getters fall back to CLASSIC.
    Store::SetInt("selectedWizard", 22);
    Store::SetInt("selectedBackground", -1);
    Restart();

    SaveData::IncreaseGameSession();
    EXPECT_EQ(SaveData::GetSessionNumber(), 2);
    EXPECT_THAT(SaveData::GetUnlockedWizardsEnumList(), ElementsAre(WIZARD::CLASSIC, WIZARD::OWL));
    EXPECT_EQ(Store::GetInt("wiz_owlunl"), 1);
    EXPECT_EQ(Store::GetInt("level3stars"), 2);
    EXPECT_TRUE(SaveData::IsLevelUnlocked(3));
    EXPECT_THROW(SaveData::GetScore(20), std::out_of_range);
    EXPECT_EQ(SaveData::GetSelectedWizard(), WIZARD::CLASSIC);
    EXPECT_EQ(SaveData::GetSelectedBackground(), BACKGROUND::CLASSIC);
}

TEST_F(Progress, TheOldSaveIsImportedOnce) {
    // "12x" is no whole number and 3 is not taken for "diff", so neither sets a key. The later
    // "false" does not take back the wizard that "true" unlocked.
    std::string elements = Entry("coinsCount", "250") + Entry("bestScore", "12x") +
                           Entry("bestScore_zen", "9") + Entry("diff", "3") +
                           Entry("wizardUnlockedretro", "true") +
                           Entry("wizardUnlockedretro", "false") +
                           Entry("selectedWizard", "black_cat") + Entry("bgMagmaUnlocked", "true");
    for (int i = 0; i < 10; ++i) elements += Entry(fmt::format("spellUnlocked{}", i), "1");
    Import(elements);
    // The first import is remembered across the restart inside Import, so this 1 does not replace
    // the 250.
    Import(Entry("coinsCount", "1"));

    EXPECT_EQ(SaveData::GetCoinsAmount(), 250);
    EXPECT_EQ(Store::GetInt("zenHiscore"), 9);
    EXPECT_FALSE(Store::HasKey("classicHiscore") || Store::HasKey("playedMode"));
    EXPECT_TRUE(SaveData::IsWizardUnlocked(WIZARD::MERLIN));
    EXPECT_TRUE(SaveData::IsBackgroundUnlocked(BACKGROUND::MAGMA));
    EXPECT_EQ(SaveData::GetSelectedWizard(), WIZARD::JINXED_CAT);
    EXPECT_TRUE(
        (GamesService::Achievement{SocialHelper::ALL_SPELLS_UNLOCKED, "", ""}.IsUnlocked()));
}

TEST_F(Progress, ABadOldSaveAppliesNothingAndAMissingOneIsDone) {
    for (const char* fault : {"<element key='diff'/>", "<element"}) {
        // The good entry stands before the fault, so coins would show up if entries were applied
        // as they are read.
        Import(Entry("coinsCount", "250") + fault);
        EXPECT_FALSE(Store::HasKey("coins") || Store::HasKey("saveConverted"));
    }
    // Set directly, since Import would first write the file that has to be absent here.
    ImportOldSave::path = folder + "/none.xml";
    Start<ImportOldSave>();
    EXPECT_EQ(Store::GetInt("saveConverted"), 1);
}

TEST_F(Progress, OldCountsAreHeldAsTheGameHoldsItsOwn) {
    // Each import starts from 7 coins. 4294967396 is 2^32 + 100 and would become 100 if cut to 32
    // bits; it is ignored and 7 stays, while -5 is held at 0.
    const struct {
        const char* key;
        const char* value;
        int coins, drawn;
    } cases[] = {
        {"coinsCount", "-5", 0, 0},
        {"coinsCount", "-2147483648", 0, 0},
        {"coinsCount", "2147483647", INT_MAX, 0},
        {"coinsCount", "4294967396", 7, 0},
        {"totalDrawingCount", "-5", 7, 0},
        {"totalDrawingCount", "12", 7, 12},
    };
    for (const auto& [key, value, coins, drawn] : cases) {
        SCOPED_TRACE(fmt::format("{} = {}", key, value));
        // This also clears the mark of a finished import, with which the next one would be
        // skipped.
        Store::DeleteAll();
        Store::SetInt(SaveData::COINS_SAVE_KEY, 7);
        Import(Entry(key, value));
        EXPECT_EQ(Store::GetInt(SaveData::COINS_SAVE_KEY), coins);
        EXPECT_EQ(Store::GetInt(SaveData::SHAPES_DRAWN), drawn);
    }
}

TEST_F(Progress, LivesComeBackEveryFiveMinutesEvenWhileAway) {
    Store::SetInt("lives", 2);
    // This time cannot be parsed, so counting starts from now: 299 seconds later, 1 of the 300 is
    // left.
    Store::SetString("lastLife", "300231120000");
    Start<LivesController>();
    EXPECT_THAT(logged, HasSubstr("Parse error!"));
    now += 299;
    EXPECT_EQ(LivesController::GetCurrentLives(), 2);
    EXPECT_EQ(LivesController::GetSecondsTillNextLifeClaim(), 1);

    Restart();
    // The 299 seconds before the restart and this one make 300, which is one life: 2 + 1 = 3.
    now += 1;
    Start<LivesController>();
    EXPECT_EQ(LivesController::GetCurrentLives(), 3);
    EXPECT_EQ(LivesController::GetSecondsTillNextLifeClaim(), 300);
    EXPECT_EQ(LivesController::GetSecondsSinceLastGiftClaim(), 300);

    LivesController::ClaimAndSaveLives();
    // A clock that is set back must not take lives away.
    now -= 1000;
    EXPECT_EQ(LivesController::GetCurrentLives(), 3);
    // The net 999,000 seconds would earn 3330 lives at 300 each, but the count stops at 5.
    now += 1'000'000;
    EXPECT_EQ(LivesController::GetCurrentLives(), 5);
}

}  // namespace
}  // namespace rune
