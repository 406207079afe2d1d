/*
 * Small pieces that the shop's pages share: the purse display, the toy that vanishes while a page
 * turns, and the handing out of lives and spells. The purse is drawn from the saved coins each
 * time.
 */
#include "frontend/shop/shop_helpers.h"

#include "frontend/shop/shop_pages.h"
#include "game/spells/spell_controller.h"
#include "platform/core/log.h"
#include "player/lives_controller.h"
#include "player/save_data.h"
#include "player/sound_manager.h"
#include "recognition/util.h"

namespace rune {
namespace {

constexpr int FRAMES_BETWEEN_REFRESHES = 30;
constexpr SPELL SPELL_ITEMS[]{SPELL::BOLT, SPELL::LIFE, SPELL::SLOW, SPELL::DRAGON};

}  // namespace

void ShowPurse(Text& coinsText) {
    coinsText.text = Util::IntToSpriteText(SaveData::GetCoinsAmount());
}

void ShopSeller::DisableToySprite() {
    PlaySound("cloth");
    ShowToy(false);
}

void ShopSeller::EnableToySprite() {
    // Redrawn while the toy is still hidden, so it comes back with the new item's picture.
    correctShopPopUp->Redraw();
    ShowToy(true);
}

void ShopSeller::ShowToy(bool shown) {
    toySpriteObject->SetActive(shown);
    if (bottleSpriteObject) bottleSpriteObject->SetActive(shown);
}

void ShopCoinAmountUpdater::OnFrame() {
    // Refreshes on the first frame, then lets 30 frames pass before the next, so it runs on every
    // 31st.
    if (--counter >= 0) return;
    ShowPurse(*coinsText);
    counter = FRAMES_BETWEEN_REFRESHES;
}

void Shop::ShopItemPressed(int itemID) {
    Log("Item #{} pressed!", itemID);
    if (itemID == 0) {
        LivesController::lives = LivesController::MAX_LIVES;
        LivesController::SaveLives();
    } else if (itemID > 0 && itemID <= std::ssize(SPELL_ITEMS)) {
        // Until a game has been played, the stock in memory is empty and would overwrite the save.
        SpellController::LoadSpellInventory();
        // Item 3, for example, reads index 2 and adds one slow-down. Numbers outside 0 to 4 are
        // only logged.
        SpellController::AddToSpellCount(SPELL_ITEMS[itemID - 1], 1);
        SpellController::SaveSpellInventory(true);
    }
}

}  // namespace rune
