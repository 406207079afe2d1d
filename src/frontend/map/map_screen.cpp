/*
 * Runs the list form of the campaign, where pressing a numbered button loads that level, shows its
 * details and decides whether it can be played. PopulateMapLevels creates the buttons and gives
 * each its index and screen, and LevelButton passes presses on to MapScreen::ButtonPressed. The
 * frame around the chosen button follows chosenIndex, which is polled each frame. Gift timer,
 * spell stock, stars and lives come from the static LivesController and SpellController, so the
 * texts here are copies that must be refreshed after a change.
 */
#include "frontend/map/map_screen.h"

#include "frontend/map/map_loader.h"
#include "frontend/popups/pop_up.h"
#include "frontend/transition.h"
#include "game/core/game_controller.h"
#include "game/spells/spell_controller.h"
#include "platform/core/log.h"
#include "platform/graphics/text.h"
#include "platform/ui/slider.h"
#include "player/campaign.h"
#include "player/lives_controller.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr int GIFT_SECONDS = LivesController::MINUTES_PER_GIFT * 60;
constexpr int LEVELS_IN_TOTAL = 39;

// Minutes are not carried into hours: 65 seconds give 1:05 and 3600 give 60:00.
std::string AsClock(int seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void ProgressBar::SetHeadText(std::string s) const {
    headText->text = std::move(s);
}

void ProgressBar::SetBarText(std::string s) const {
    barText->text = std::move(s);
}

void ProgressBar::SetSliderValue(float value) const {
    slider->value = value;
}

void MapScreen::OnStarted() {
    // While this is set, PlayPressed lets the player through even with no lives left.
    LivesController::VIP = true;
    SpellController::LoadSpellInventory();
    UpdateBoosterTexts();
    ButtonPressed(0);
    // Fills in the gift gauge at once instead of leaving it blank until the next frame.
    OnFrame();
}

void MapScreen::OnFrame() {
    const int waited = LivesController::GetSecondsSinceLastGiftClaim();
    const bool due = waited >= GIFT_SECONDS;
    // The cast keeps the fraction: dividing whole numbers would hold the gauge at 0 until the gift
    // is due. The gauge fills while the clock below counts down.
    progressBar.SetSliderValue(due ? 1 : static_cast<float>(waited) / GIFT_SECONDS);
    progressBar.SetBarText(due ? "CLAIM" : AsClock(GIFT_SECONDS - waited));
    progressBar.SetHeadText(due ? "1" : "");
}

void MapScreen::ButtonPressed(int levelIndex) {
    Log("pressed: {}", levelIndex);
    // Set before loading, so the frame moves to the pressed button even when its level is refused.
    // In that case the play button is hidden and the other details still show the level before.
    chosenIndex = levelIndex;
    if (!LoadCampaignLevel(levelNames.at(levelIndex), levelIndex)) {
        texts[5]->text = "INVALID LEVEL!";
        return button->SetActive(false);
    }
    const Level& level = *Level::instance;
    ShowDetails(level);
    SetTotalStarsText();

    // A threshold of -1 counts as not set, and one such value out of the three is enough to
    // withhold the play button.
    const bool valid = level.oneStarThreshold != -1 && level.twoStarsThreshold != -1 &&
                       level.threeStarsThreshold != -1;
    // A mark left from the level before stays hidden: the play button stands over it.
    if (!valid) texts[5]->text = "INVALID LEVEL!";
    button->SetActive(valid);
}

void MapScreen::ShowDetails(const Level& level) const {
    const auto record = LivesController::GetSaveDataForLevel(level.levelIndex);
    texts[0]->text = TitleOfLevel(level.levelName);
    texts[1]->text = fmt::format("{} ({})", NameOf(level.levelObjective), level.oneStarThreshold);
    // A levelTime of 1.5 is shown as 90; the format drops trailing zeros.
    texts[2]->text = fmt::format("Time: {:g}", level.levelTime * 60);
    // There is one line for both traits, so instant death hides the magic carpet if a level has
    // both.
    texts[3]->text = level.instantDeath ? "Instant Death" : level.magicCarpet ? "Magic Carpet" : "";
    texts[4]->text = fmt::format("ST:{}/SC:{}", record.starsAchieved, record.score);
}

void MapScreen::PlayPressed() {
    if (LivesController::lives == 0 && !LivesController::VIP) return PopUp::ShowNoMoreLivesPopUp();
    GameController::previousSceneName = "map";
    Transition::instance->WipeToScene("game");
}

void MapScreen::OpenShop() {
    // The callback may run after this screen is gone. It holds a Handle and tests it, where a bare
    // pointer could dangle.
    PopUp::ShowShopPopUp([screen = Handle<MapScreen>(this)] {
        if (screen) screen->UpdateBoosterTexts();
    });
}

void MapScreen::ClaimGiftPressed() {
    // The gauge can be pressed before it is full, so the wait is checked again here.
    if (LivesController::GetSecondsSinceLastGiftClaim() < GIFT_SECONDS) return;
    PlaySound("unlocked");
    PopUp::ShowReceivedGiftPopUp({});
    for (const SPELL spell : BOOSTERS) SpellController::AddToSpellCount(spell, 1);
    // One save takes both the spells and the restarted timer.
    SpellController::SaveSpellInventory(false);
    LivesController::ClaimGift();
    UpdateBoosterTexts();
}

void MapScreen::UpdateBoosterTexts() const {
    for (std::size_t i = 0; i < BOOSTERS.size(); ++i)
        boosterTexts[i]->text = std::to_string(SpellController::GetSpellCount(BOOSTERS[i]));
}

void MapScreen::SetTotalStarsText() const {
    long long total = 0;
    // The range comes from LEVELS_IN_TOTAL, independent of how many names or buttons the list has.
    for (const auto& record : LivesController::GetSaveDataForLevels(0, LEVELS_IN_TOTAL))
        total += record.starsAchieved;
    totalStarsText->text = fmt::format("TOTAL STARS:{}", total);
}

void LevelButton::OnStarted() {
    levelText->text = std::to_string(levelIndex + 1);
    const int earned = LivesController::GetSaveDataForLevel(levelIndex).starsAchieved;
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < earned);

    Button& button = *GetObject().GetInChildren<Button>();
    button.GetObject().name = fmt::format("level_{}", levelIndex + 1);
    // The list can have more buttons than there are names. With 39 names, index 39, labelled 40,
    // is shown but cannot be pressed, which keeps ButtonPressed from looking up a missing name.
    button.interactable = levelIndex < std::ssize(mapScreen->levelNames);
    button.onClick = [this] {
        PlaySound("tick");
        mapScreen->ButtonPressed(levelIndex);
    };
    OnFrame();
}

void PopulateMapLevels::OnStarted() {
    for (int index = 0; index < 2 * GROUPS; ++index) {
        // Even indexes form the upper row and odd ones the lower, with the grid centred on this
        // object. With 25 groups, index 0 falls at -12, 0.5, index 1 at -12, -0.5 and index 49 at
        // 12, -0.5, all in units of spacing.
        const Vec2 cell = Vec2(index / 2, -(index % 2)) - Vec2(GROUPS - 1, -1) / 2.f;
        auto& button = *GetObject().AddChild(buttonPrefab, cell * spacing).Get<LevelButton>();
        button.mapScreen = mapScreen;
        button.levelIndex = index;
    }
}

void LivesCounter::OnFrame() {
    // Claiming comes first so that both texts show the new count, and the test avoids a save on
    // frames where no life is due.
    if (LivesController::GetLivesSinceLastLifeClaim() > 0) LivesController::ClaimAndSaveLives();
    countText->text = std::to_string(LivesController::lives);
    timeText->text = LivesController::lives >= LivesController::MAX_LIVES
                         ? "Full"
                         : AsClock(LivesController::GetSecondsTillNextLifeClaim());
}

}  // namespace rune
