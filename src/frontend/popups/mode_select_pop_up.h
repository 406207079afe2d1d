#pragma once

#include <array>

#include "platform/ui/button.h"
#include "player/save_data.h"

namespace rune {

/// The play button and the button that steps through its three difficulties.
class ArcadeModeButton : public Component {
public:
    static constexpr int DIFFICULTIES = 3;
    using Faces = std::array<const Sprite*, DIFFICULTIES>;

    Handle<Button> arcadePlayButton, arcadeModeSelectButton;
    Faces modeUpSprites{}, modeDownSprites{}, modeNameUpSprites{}, modeNameDownSprites{};
    /// What the difficulty button says. One is shown.
    std::array<Handle<Object>, DIFFICULTIES> modeNames;

    void SetCurrentMode();
    void ChangeMode();
    void PlayPressed() const;
    static void TimeAttackPlayPressed();

    void OnStarted() override { SetCurrentMode(); }

private:
    MODE currentMode = MODE::CLASSIC;
};

/// The first menu.
class ModeSelectPopUp : public Component {
public:
    static void ShopPressed();
    static void CampaignPressed();
    /// Straight into a classic game, with no wipe.
    static void PlayPressed();
};

}  // namespace rune
