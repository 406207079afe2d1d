#pragma once

#include <array>
#include <span>

#include "platform/animation/animator.h"
#include "platform/ui/button.h"

namespace rune {

class Text;
struct ArcadeMode;

/// Closes an arcade run: shows the score, keeps the best, pays the coins and offers another go.
class GameOverPopUp : public Component {
public:
    static constexpr int MODES = 4;
    /// The units first.
    using Digits = std::array<Handle<SpriteRenderer>, 6>;

    Digits digitImageObjects, smallDigitImageObjects;
    std::span<const Sprite> bigDigitSprites, smallDigitSprites;

    Handle<Button> modeButton;
    /// Normal and pressed, for each mode in turn.
    std::vector<const Sprite*> modeButtonSprites;
    /// What the mode button says. One is shown.
    std::array<Handle<Object>, MODES> modeNames;
    std::array<Handle<SpriteRenderer>, MODES> dotsImageObjects;
    /// Lit, then unlit.
    std::array<const Sprite*, 2> dotsOnOffSprites{};

    Handle<Text> coinsText;
    /// Of the inventory button.
    Handle<Animator> buttonAnimator;
    Handle<Object> newImage;
    Handle<Object> noNewHiscoreImage, newHiscoreImage;

    /// Once for each run.
    void UpdateCoins();

    void ChangeMode();
    void PlayAgainPressed() const;
    static void ClosePressed();
    static void InventoryPressed();
    static void SharePressed();
    static void AchievementsPressed();
    static void LeaderboardsPressed();

    void OnActivated() override;

private:
    void SetCurrentMode();
    void UpdateHiscoresDisplay();
    static void UpdateScoreDigits(int value, const Digits& images, std::span<const Sprite> faces);

    const ArcadeMode* currentMode = nullptr;
    bool hiscoreAchieved = false;
    /// This run's best has gone to the leaderboard. Its mode may come round again.
    bool hiscorePosted = false;
};

}  // namespace rune
