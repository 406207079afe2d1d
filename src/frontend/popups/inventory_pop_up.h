#pragma once

#include "platform/graphics/text.h"

namespace rune {

/// The way into the shop: how much of each kind is owned, and where something is affordable.
class InventoryPopUp : public Component {
public:
    static inline Handle<InventoryPopUp> instance;

    Handle<Object> spellsIndicatorObject, backgroundsIndicatorObject, wizardsIndicatorObject;
    Handle<Text> coinsText, spellsCountText, backgroundsCountText, wizardsCountText;

    void UpdateStrings();
    static void SpellsPressed();
    static void BackgroundsPressed();
    static void WizardsPressed();
    static void FreePressed();

    void OnActivated() override { UpdateStrings(); }
    void OnStarted() override { instance = this; }
};

/// Pays for sharing a score and for visiting the maker's page, once each, and for every video.
class FreeCoinsPopUp : public Component {
public:
    static constexpr int REWARD = 1000;

    Handle<Graphic> playRewardedAdButtonImage, shareButtonImage, gmgButtonImage;
    Color disabledColor;
    Handle<Text> coinsText;

    void SharePressed();
    void GetMoreGamesPressed();
    void WatchVideoPressed();

    void OnActivated() override;
    void OnFrame() override;

private:
    /// Only tints them: they stay pressable.
    void UpdateButtons(bool disableRewarded);
    void RewardedAdShown(bool success);
    void Pay();

    float lastCheck = 0;
};

}  // namespace rune
