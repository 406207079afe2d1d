/*
 * Shows an arcade run's score against the best of a chosen mode, keeps a new best and leads on to
 * the next run, the shop or the title. Activation picks the mode just played, and ChangeMode steps
 * through the others; both redraw through SetCurrentMode, which also judges and stores the score.
 * PlayAgainPressed later relies on the hiscoreAchieved found there.
 */
#include "frontend/popups/game_over_pop_up.h"

#include <utility>

#include "frontend/arcade.h"
#include "frontend/popups/pop_up_controller.h"
#include "frontend/shop/shop_helpers.h"
#include "frontend/transition.h"
#include "level/run_state.h"
#include "platform/core/log.h"
#include "platform/graphics/text.h"
#include "platform/storage/store.h"
#include "player/services/social_helper.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

/// The owl asks for a rating on the last start of every so many.
constexpr int STARTS_PER_RATING = 5;

}  // namespace

void GameOverPopUp::OnActivated() {
    currentMode = &ArcadeMode::Played();
    // Must be cleared before SetCurrentMode, which may report the score at once.
    hiscorePosted = false;
    SetCurrentMode();
    ShowPurse(*coinsText);

    const bool affordable = SaveData::AreThereAnyBackgroundsAvailableToUnlock() ||
                            SaveData::AreThereAnySpellsAvailableToUnlock() ||
                            SaveData::AreThereAnyWizardsAvailableToUnlock();
    newImage->SetActive(affordable);
    buttonAnimator->SetTrigger(affordable ? "NewStuff" : "NothingNew");
}

void GameOverPopUp::UpdateCoins() {
    SaveData::AddCoinsAmount(RunState::coinCount, true);
    Store::Save();
    ShowPurse(*coinsText);
}

void GameOverPopUp::SetCurrentMode() {
    UpdateHiscoresDisplay();
    const std::size_t shown = currentMode->Index();
    // The sprites lie in pairs, so mode 2 takes entries 4 and 5.
    modeButton->faces.normal = modeButtonSprites[2 * shown];
    modeButton->faces.pressed = modeButtonSprites[2 * shown + 1];
    for (std::size_t i = 0; i < MODES; ++i) {
        modeNames[i]->SetActive(i == shown);
        dotsImageObjects[i]->sprite = dotsOnOffSprites[i == shown ? 0 : 1];
    }
}

void GameOverPopUp::UpdateHiscoresDisplay() {
    const int score = RunState::killCount;
    int best = Store::GetInt(currentMode->bestScoreKey, 0);
    const bool played = currentMode == &ArcadeMode::Played();
    // An equal score counts too, which keeps the display the same when the mode comes round again:
    // 42 over a best of 30 is stored as 42, and 42 >= 42 still holds. Other modes leave the flag
    // alone, so PlayAgainPressed sees the result of the mode played.
    if (played) hiscoreAchieved = score >= best;

    const bool newBest = played && hiscoreAchieved;
    noNewHiscoreImage->SetActive(!newBest);
    newHiscoreImage->SetActive(newBest);
    if (newBest) {
        PlaySound("best");
        if (currentMode->leaderboard && !std::exchange(hiscorePosted, true))
            SocialHelper::ReportScore(score, currentMode->leaderboard);
        best = score;
        Store::SetInt(currentMode->bestScoreKey, best);
        Store::Save();
    }
    UpdateScoreDigits(score, digitImageObjects, bigDigitSprites);
    UpdateScoreDigits(best, smallDigitImageObjects, smallDigitSprites);
}

void GameOverPopUp::UpdateScoreDigits(int value, const Digits& images,
                                      std::span<const Sprite> faces) {
    // Units come first: 305 gives 5, 0 and 3, and the remaining images are hidden. The inner zero
    // shows because rest is still 30 there. A zero or negative value shows a single 0, and digits
    // past the sixth are dropped.
    int rest = std::max(value, 0);
    Vec2 leftmost{0};
    for (SpriteRenderer* image : images) {
        Object& digit = *image;
        digit.SetActive(rest > 0 || image == images.front());
        if (digit.IsActiveSelf()) leftmost = digit.localPosition;
        image->sprite = &faces[rest % 10];
        digit.size = image->sprite->bounds.Size();
        rest /= 10;
    }
    // They stand to the left of the units, in a row of their own that is centred here.
    images.front()->GetObject().Parent()->localPosition.x = -leftmost.x / 2;
}

void GameOverPopUp::ChangeMode() {
    PlaySound("clickstart");
    currentMode = &ARCADE_MODES[(currentMode->Index() + 1) % MODES];
    SetCurrentMode();
}

void GameOverPopUp::PlayAgainPressed() const {
    PlaySound("clickstart");
    // A mode that fails to load leaves the pop-up as it is.
    if (!currentMode->Load()) return;

    // Session 9 gives 4 and may bring the owl; session 10 gives 0 and does not. The owl takes the
    // place of the transition, so this press does not start the run itself.
    const int start = SaveData::gameSession % STARTS_PER_RATING;
    Log("# HasUserRatedGame:{}", SaveData::HasUserRatedGame());
    Log("# gameSession:{}", start);
    Log("# playerOfferedRating:{}", SaveData::playerOfferedRating);
    Log("# hiscoreAchieved:{}", hiscoreAchieved);
    if (!SaveData::HasUserRatedGame() && start == STARTS_PER_RATING - 1 &&
        !SaveData::playerOfferedRating && hiscoreAchieved) {
        PopUpController::instance->ShowOwlPopUp();
    } else {
        Transition::instance->ShowTransition(Transition::MODE::TITLE2GAME);
    }
}

void GameOverPopUp::ClosePressed() {
    PlaySound("clickstart");
    Transition::instance->ShowTransition(Transition::MODE::GAME2TITLE);
}

void GameOverPopUp::InventoryPressed() {
    PlaySound("clickstart");
    PopUpController::instance->ShowInventoryPopUp();
}

void GameOverPopUp::SharePressed() {
    SocialHelper::ShareScore(RunState::killCount);
}

void GameOverPopUp::AchievementsPressed() {
    SocialHelper::ShowAchievements();
}

void GameOverPopUp::LeaderboardsPressed() {
    SocialHelper::ShowLeaderboards();
}

}  // namespace rune
