/*
 * Shows what the player owns in each part of the shop and pays out free coins. InventoryPopUp
 * opens its pages by pushing them onto the pop-up stack. FreeCoinsPopUp rewards sharing, a visit
 * to more games and watched videos through one method, Pay, which also refreshes the inventory.
 * Its frame update keeps asking for a video until one is ready.
 */
#include "frontend/popups/inventory_pop_up.h"

#include "frontend/popups/pop_up_controller.h"
#include "frontend/shop/shop_helpers.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/store.h"
#include "player/save_data.h"
#include "player/services/adwick_helper.h"
#include "player/services/social_helper.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr int FRAMES_BETWEEN_TINTS = 30;
constexpr float SECONDS_BETWEEN_REQUESTS = 5;

void Open(POPUP page) {
    PlaySound("clickstart");
    PopUpController::instance->PushPopUpToStack(page);
}

std::string OutOf(int owned, int total) {
    return fmt::format("{}/{}", owned, total);
}

}  // namespace

void InventoryPopUp::UpdateStrings() {
    spellsIndicatorObject->SetActive(SaveData::AreThereAnySpellsAvailableToUnlock());
    backgroundsIndicatorObject->SetActive(SaveData::AreThereAnyBackgroundsAvailableToUnlock());
    wizardsIndicatorObject->SetActive(SaveData::AreThereAnyWizardsAvailableToUnlock());
    spellsCountText->text =
        OutOf(SaveData::HowManySpellsUnlocked(), SaveData::HowManySpellsInTotal());
    backgroundsCountText->text =
        OutOf(SaveData::HowManyBackgroundsUnlocked(), SaveData::HowManyBackgroundsInTotal());
    wizardsCountText->text =
        OutOf(SaveData::HowManyWizardsUnlocked(), SaveData::HowManyWizardsInTotal());
    ShowPurse(*coinsText);
}

void InventoryPopUp::SpellsPressed() {
    Open(POPUP::SHOP_SPELLS);
}

void InventoryPopUp::BackgroundsPressed() {
    Open(POPUP::SHOP_BACKGROUNDS);
}

void InventoryPopUp::WizardsPressed() {
    Open(POPUP::SHOP_WIZARDS);
}

void InventoryPopUp::FreePressed() {
    Open(POPUP::FREE_COINS);
}

void FreeCoinsPopUp::OnActivated() {
    ShowPurse(*coinsText);
    UpdateButtons(false);
}

void FreeCoinsPopUp::OnFrame() {
    if (Time::FrameCount() % FRAMES_BETWEEN_TINTS == 1) UpdateButtons(false);
    // This clock outlasts scene loads, as the panel does.
    if (Time::Unscaled() - lastCheck <= SECONDS_BETWEEN_REQUESTS) return;
    // Set whether or not a request follows, so the readiness check itself runs at most once per
    // interval.
    lastCheck = Time::Unscaled();
    if (!AdwickHelper::IsRewardedReady()) AdwickHelper::LoadRewardedAd(true);
    UpdateButtons(false);
}

void FreeCoinsPopUp::UpdateButtons(bool disableRewarded) {
    const auto tint = [this](bool spent) { return spent ? disabledColor : WHITE; };
    // disableRewarded greys the video button even if another video is ready, but only until the
    // next call with false, which OnFrame makes within 30 frames.
    playRewardedAdButtonImage->color = tint(disableRewarded || !AdwickHelper::IsRewardedReady());
    shareButtonImage->color = tint(SaveData::GetShareUsed());
    gmgButtonImage->color = tint(SaveData::GetGMGUsed());
}

void FreeCoinsPopUp::SharePressed() {
    // The button still answers once greyed, so this flag is what keeps the reward to a single
    // time. The score shared is the classic mode's best, or 0 if none is stored.
    if (!SaveData::GetShareUsed()) {
        SocialHelper::ShareScore(Store::GetInt(SaveData::BEST_SCORE_CLASSIC, 0));
        Pay();
        SaveData::SetShareUsed(true);
    }
    UpdateButtons(false);
}

void FreeCoinsPopUp::GetMoreGamesPressed() {
    if (!SaveData::GetGMGUsed()) {
        SocialHelper::GetMoreGames();
        Pay();
        SaveData::SetGMGUsed(true);
    }
    UpdateButtons(false);
}

void FreeCoinsPopUp::WatchVideoPressed() {
    if (!AdwickHelper::IsRewardedReady()) return;
    // The handle lets the callback do nothing if it comes after the panel is gone.
    AdwickHelper::ShowRewardedAd([self = Handle<FreeCoinsPopUp>(this)](bool success) {
        if (self) self->RewardedAdShown(success);
    });
    UpdateButtons(true);
}

void FreeCoinsPopUp::RewardedAdShown(bool success) {
    if (success) {
        Pay();
        Store::Save();
    }
    Log("rewarded ad {}", success ? "success" : "failed");
    UpdateButtons(true);
    // Starts the wait afresh, so the next request comes more than five seconds after this result.
    lastCheck = Time::Unscaled();
}

void FreeCoinsPopUp::Pay() {
    SaveData::AddCoinsAmount(REWARD, true);
    ShowPurse(*coinsText);
    // More coins can make something affordable, so the inventory's markers are redrawn along with
    // its purse. The handle is null until that pop-up has started.
    if (InventoryPopUp::instance) InventoryPopUp::instance->UpdateStrings();
}

}  // namespace rune
