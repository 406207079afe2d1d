#pragma once

#include <array>

#include "platform/ui/button.h"
#include "player/save_data.h"

namespace rune {

class Level;
class Slider;
class Text;

/// A gauge with a number at its head, which can be pressed.
struct ProgressBar {
    Handle<Text> headText, barText;
    Handle<Slider> slider;

    void SetHeadText(std::string s) const;
    void SetBarText(std::string s) const;
    void SetSliderValue(float value) const;
};

/// The campaign as a list: the chosen level's details, the spells in stock and a gift every minute.
class MapScreen : public Component {
public:
    static constexpr std::array BOOSTERS{SPELL::BOLT, SPELL::LIFE, SPELL::SLOW, SPELL::DRAGON};

    std::array<Handle<Text>, 6> texts;
    std::array<Handle<Text>, BOOSTERS.size()> boosterTexts;
    Handle<Text> totalStarsText;
    /// The play button.
    Handle<Object> button;
    ProgressBar progressBar;
    std::vector<std::string> levelNames;
    /// Of the level last pressed, or -1.
    int chosenIndex = -1;

    void ButtonPressed(int levelIndex);
    static void PlayPressed();
    void OpenShop();
    void ClaimGiftPressed();
    void UpdateBoosterTexts() const;
    void SetTotalStarsText() const;

    void OnStarted() override;
    void OnFrame() override;

private:
    void ShowDetails(const Level& level) const;
};

/// One numbered button of the list.
class LevelButton : public Component {
public:
    Handle<MapScreen> mapScreen;
    int levelIndex = 0;
    Handle<Text> levelText;
    std::array<Handle<Object>, 3> stars;
    /// Shown while its level is the chosen one.
    Handle<Object> frame;

    void OnStarted() override;
    void OnFrame() override { frame->SetActive(mapScreen->chosenIndex == levelIndex); }
};

/// Fills the list with columns of two level buttons.
class PopulateMapLevels : public Component {
public:
    static constexpr int GROUPS = 25;

    Handle<MapScreen> mapScreen;
    Template buttonPrefab;
    /// From one button to the next, across and down.
    Vec2 spacing{0};

    void OnStarted() override;
};

/// Counts the player's lives, and the time to the next, which it claims when it is due.
class LivesCounter : public Component {
public:
    Handle<Text> countText, timeText;

    void OnStarted() override { OnFrame(); }
    void OnFrame() override;
};

}  // namespace rune
