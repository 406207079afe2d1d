#include <algorithm>

#include <fmt/core.h>

#include "game/core/game_controller.h"
#include "platform/graphics/text.h"
#include "platform/storage/store.h"
#include "player/lives_controller.h"

namespace rune {
namespace {

/// Keeps the better of this win and the last, in the slot and in the level list's record.
void RecordWin(const Level& level, int stars) {
    const int slot = level.levelIndex;
    SaveData::SetStarsAchieved(slot, std::max(stars, SaveData::GetStarsAchieved(slot)), true);
    // Where less is better, nothing would beat the 0 of a level never won.
    if (!SaveData::IsLevelCompleted(slot) ||
        level.IsCurrentScoreBetterThanSaved(SaveData::GetScore(slot))) {
        SaveData::SetScore(slot, level.GetCurrentScore(), true);
    }
    SaveData::CompleteLevel(slot, true);
    SaveData::UnlockNextLevel(slot, true);

    auto record = LivesController::GetSaveDataForLevel(slot);
    if (record.starsAchieved == 0 || level.IsCurrentScoreBetterThanSaved(record.score))
        record.score = level.GetCurrentScore();
    record.starsAchieved = std::max(record.starsAchieved, stars);
    LivesController::SaveDataForLevel(slot, record, true);
}

}  // namespace

void GameController::DisplayGameOverWithStarsPanel() {
    // A run can end twice over, but is recorded and paid once.
    if (gameOverStarsPanel->IsActiveSelf()) return;
    const Level& level = *currentLevelDefinition;
    const int stars = levelFailed ? 0 : level.GetNumberOfStars();
    if (stars > 0) RecordWin(level, stars);
    SaveData::AddCoinsAmount(coinCount, true);
    Store::Save();

    // A last combo's bonus has not reached the counter, which stays in view above the panel.
    ShowScore();
    statsTexts[0]->text = fmt::format("KNIGHTS KILLED: {}", killCount);
    statsTexts[1]->text = fmt::format("KNIGHTS SPAWNED: {}", totalKnightsSpawned);
    statsTexts[2]->text = fmt::format("TOTAL ELEMENTS SPAWNED: {}", totalElementsSpawned);
    statsTexts[3]->text = fmt::format("STARS: {}/{}/{}", level.oneStarThreshold,
                                      level.twoStarsThreshold, level.threeStarsThreshold);
    gameOverStarsText->text =
        fmt::format("{}{}", stars > 0 ? "WELL DONE! " : "GAME OVER: ", killCount);
    for (int i = 0; i < std::ssize(gameOverStarsFull); ++i) {
        gameOverStarsFull[i]->SetActive(i < stars);
        gameOverStarsEmpty[i]->SetActive(i >= stars);
    }
    gameOverStarsPanel->SetActive(true);
}

void GameController::ShowLives(int lives) {
    if (instance && instance->livesText) instance->livesText->text = std::to_string(lives);
}

}  // namespace rune
