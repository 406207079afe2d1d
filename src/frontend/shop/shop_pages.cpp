/*
 * Runs the shop's pages, with one shared flow and an item type for each page. ShopPage turns,
 * buys, selects and redraws, and asks the derived page for the price, the lock and the pictures.
 * The derived pages pass those questions to SaveData, so what is drawn follows the save. Turning
 * only changes the index; the seller's animation later calls for the redraw, once the old toy is
 * out of sight.
 */
#include "frontend/shop/shop_pages.h"

#include "frontend/popups/inventory_pop_up.h"
#include "frontend/shop/shop_helpers.h"
#include "game/spells/spell_controller.h"
#include "player/save_data.h"
#include "player/sound_manager.h"
#include "recognition/util.h"

namespace rune {

void ShopPage::OnActivated() {
    // Coins may have changed while the page was closed.
    ShowPurse(*coinsText);
    Redraw();
}

void ShopPage::Turn(int step) {
    PlaySound("clickstart");
    Get<Animator>()->SetTrigger("Flash");
    sellerAnimator->SetTrigger("SellerChange");
    // Adding the count keeps a step back from going negative: with 5 items, -1 from 0 gives (0 - 1
    // + 5) % 5 = 4. A step may not go further back than the count.
    current = (current + step + Count()) % Count();
}

void ShopPage::BuyPressed() {
    PlaySound("clickstart");
    // One button has three meanings: it buys a locked item, selects one that is owned, and does
    // nothing for the one in use.
    if (!IsUnlocked()) return Buy();
    if (IsSelected()) return;
    Select();
    Redraw();
}

void ShopPage::Buy() {
    // The payment comes first, and if it fails nothing is unlocked, selected or played.
    if (!SaveData::DeductCoinAmount(Price())) return;
    PlaySound("unlocked");
    Get<Animator>()->SetTrigger("Flash");
    Unlock();
    // A bought item is put to use at once, without a second press.
    Select();
    ShowPurse(*coinsText);
    // The inventory may not exist yet; if it does, its texts are brought up to date.
    if (InventoryPopUp::instance) InventoryPopUp::instance->UpdateStrings();
}

void ShopPage::Redraw() {
    const bool unlocked = IsUnlocked();
    ShowItem(unlocked);
    // The tint is set here for every kind of page, so ShowItem needs to change only the toy's
    // sprite.
    toyImage->color = unlocked ? WHITE : lockedColor;
    shownWhenLocked->SetActive(!unlocked);
    // An item with no price shows no tag, locked or not.
    priceTag->SetActive(Price() > 0);
    priceText->text = Util::IntToSpriteText(Price());
    if (unlocked) {
        ShowButton(IsSelected() ? selectedButtonSprites : selectButtonSprites);
    } else {
        ShowButton(buyButtonSprites);
    }
}

void ShopPage::ShowButton(const ButtonLook& shown) {
    buyButton->faces = shown.faces;
    // Labels are matched by address, so the look passed in must be one of these three members. A
    // copy would match none and hide every label.
    for (const ButtonLook* look : {&buyButtonSprites, &selectButtonSprites, &selectedButtonSprites})
        look->label->SetActive(look == &shown);
}

int ShopPopUp::Price() const {
    return SaveData::GetWizardPrice(Entry().wizardID);
}

bool ShopPopUp::IsUnlocked() const {
    return SaveData::IsWizardUnlocked(Entry().wizardID);
}

void ShopPopUp::Unlock() {
    SaveData::UnlockWizard(Entry().wizardID, true);
}

bool ShopPopUp::IsSelected() const {
    return SaveData::GetSelectedWizard() == Entry().wizardID;
}

void ShopPopUp::Select() {
    SaveData::SetSelectedWizard(Entry().wizardID, true);
}

void ShopPopUp::ShowItem(bool unlocked) {
    const WIZARD_ENTRY& entry = Entry();
    nameText->text = entry.wizardName;
    // The random costume's picture is a silhouette already.
    bodyImage->sprite = toyImage->sprite = entry.bodyVisibleSprite;
    bodyImage->color = unlocked ? WHITE : lockedColor;
    // A locked costume keeps its own body, tinted, but its face is replaced.
    faceImage->sprite = unlocked ? entry.faceVisibleSprite : unknownFaceSprite;
}

int ShopBackgroundsPopUp::Price() const {
    return SaveData::GetBackgroundPrice(Entry().backgroundID);
}

bool ShopBackgroundsPopUp::IsUnlocked() const {
    return SaveData::IsBackgroundUnlocked(Entry().backgroundID);
}

void ShopBackgroundsPopUp::Unlock() {
    SaveData::UnlockBackground(Entry().backgroundID, true);
}

bool ShopBackgroundsPopUp::IsSelected() const {
    return SaveData::GetSelectedBackground() == Entry().backgroundID;
}

void ShopBackgroundsPopUp::Select() {
    SaveData::SetSelectedBackground(Entry().backgroundID, true);
}

void ShopBackgroundsPopUp::ShowItem(bool unlocked) {
    const BACKGROUND_ENTRY& entry = Entry();
    nameText->text = entry.backgroundName;
    toyImage->sprite = entry.toySprite;
    // The large picture shows its lock by a change of sprite, while the toy beside it is tinted by
    // Redraw.
    backgroundImage->sprite =
        unlocked ? entry.backgroundVisibleSprite : entry.backgroundSilhouetteSprite;
}

int ShopSpellsPopUp::Price() const {
    return SaveData::GetSpellPrice(Entry().spellID);
}

bool ShopSpellsPopUp::IsUnlocked() const {
    return SaveData::IsSpellUnlocked(Entry().spellID);
}

void ShopSpellsPopUp::Unlock() {
    SaveData::UnlockSpell(Entry().spellID, true);
    // Spells alone leave a note of the latest purchase; costumes and backgrounds do not.
    SaveData::lastUnlockedSpell = Entry().spellID;
}

void ShopSpellsPopUp::ShowItem(bool unlocked) {
    const SPELL_ENTRY& entry = Entry();
    nameText->text = entry.spellName;
    descriptionText->text = entry.description;
    toyImage->sprite = entry.spellSymbolSprite;
    // A locked flask dims whole, glass and cork with the potion, as a locked costume does.
    const Color dimmed = unlocked ? WHITE : lockedColor;
    // Multiplying keeps the potion's own hue when it dims: a channel of 0.8 under a locked tint of
    // 0.5 becomes 0.4, and white leaves it unchanged.
    bottleImage->color = SpellController::GetColorOfSpell(entry.spellID) * dimmed;
    flaskImage->color = dimmed;
    // Both images take the same sprite, and the blend object is switched on only for an unlocked
    // spell.
    spellImage->sprite = silhouetteImage->sprite = entry.spellVisibleSprite;
    blendImageObject->SetActive(unlocked);
    // Each unlocked spell plays its own demonstration, and locked ones share a single trigger.
    spellMovieAnimator->SetTrigger(unlocked ? entry.spellAnimationTrigger : "Locked");
}

}  // namespace rune
