#pragma once

#include "platform/animation/animator.h"
#include "platform/graphics/text.h"
#include "platform/ui/button.h"
#include "player/choices.h"

namespace rune {

/// A page of the shop: one item at a time, and one button that buys or selects it.
class ShopPage : public Component {
public:
    /// One state of the action button.
    struct ButtonLook {
        Button::Faces faces;
        Handle<Object> label;
    };

    Handle<Button> buyButton;
    ButtonLook buyButtonSprites, selectButtonSprites, selectedButtonSprites;
    Handle<SpriteRenderer> toyImage;
    Handle<Text> nameText, priceText, coinsText;
    /// Hidden for what costs nothing.
    Handle<Object> priceTag;
    Handle<Object> shownWhenLocked;
    /// How every picture of an item not yet bought is dimmed, the toy's too.
    Color lockedColor = BLACK;
    Handle<Animator> sellerAnimator;

    /// These leave the redrawing to the animations, which do it under cover.
    void PrevItem() { Turn(-1); }
    void NextItem() { Turn(1); }
    void BuyPressed();
    void Redraw();

    void OnActivated() override;

protected:
    /// The position in the list of the item on show.
    int current = 0;

private:
    virtual int Count() const = 0;
    virtual int Price() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual void Unlock() = 0;
    virtual bool IsSelected() const = 0;
    virtual void Select() {}
    virtual void ShowItem(bool unlocked) = 0;

    void Turn(int step);
    void Buy();
    void ShowButton(const ButtonLook& shown);
};

/// The page of costumes.
class ShopPopUp : public ShopPage {
public:
    struct WIZARD_ENTRY {
        WIZARD wizardID;
        std::string wizardName;
        const Sprite *bodyVisibleSprite, *faceVisibleSprite;
    };

    std::vector<WIZARD_ENTRY> wizardsToUnlock;
    Handle<SpriteRenderer> bodyImage, faceImage;
    const Sprite* unknownFaceSprite = nullptr;

private:
    const WIZARD_ENTRY& Entry() const { return wizardsToUnlock.at(current); }
    int Count() const override { return static_cast<int>(wizardsToUnlock.size()); }
    int Price() const override;
    bool IsUnlocked() const override;
    void Unlock() override;
    bool IsSelected() const override;
    void Select() override;
    void ShowItem(bool unlocked) override;
};

/// The page of themes.
class ShopBackgroundsPopUp : public ShopPage {
public:
    struct BACKGROUND_ENTRY {
        BACKGROUND backgroundID;
        std::string backgroundName;
        const Sprite *backgroundSilhouetteSprite, *backgroundVisibleSprite, *toySprite;
    };

    std::vector<BACKGROUND_ENTRY> backgroundsToUnlock;
    Handle<SpriteRenderer> backgroundImage;

private:
    const BACKGROUND_ENTRY& Entry() const { return backgroundsToUnlock.at(current); }
    int Count() const override { return static_cast<int>(backgroundsToUnlock.size()); }
    int Price() const override;
    bool IsUnlocked() const override;
    void Unlock() override;
    bool IsSelected() const override;
    void Select() override;
    void ShowItem(bool unlocked) override;
};

/// The page of spells. Every spell that is owned is in use, so there is nothing to select.
class ShopSpellsPopUp : public ShopPage {
public:
    struct SPELL_ENTRY {
        SPELL spellID;
        std::string spellName, description, spellAnimationTrigger;
        const Sprite *spellVisibleSprite, *spellSymbolSprite;
    };

    std::vector<SPELL_ENTRY> spellsToUnlock;
    /// The emblem beside the name, its silhouette on the closed curtain, the potion, and the glass
    /// and cork around it.
    Handle<SpriteRenderer> spellImage, silhouetteImage, bottleImage, flaskImage;
    Handle<Text> descriptionText;
    Handle<Object> blendImageObject;
    Handle<Animator> spellMovieAnimator;

private:
    const SPELL_ENTRY& Entry() const { return spellsToUnlock.at(current); }
    int Count() const override { return static_cast<int>(spellsToUnlock.size()); }
    int Price() const override;
    bool IsUnlocked() const override;
    void Unlock() override;
    bool IsSelected() const override { return true; }
    void ShowItem(bool unlocked) override;
};

}  // namespace rune
