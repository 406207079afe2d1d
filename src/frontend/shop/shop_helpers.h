#pragma once

#include "platform/scene/object.h"

namespace rune {

class ShopPage;
class Text;

/// Writes the player's coins in digit sprites.
void ShowPurse(Text& coinsText);

/// Whisks the toy away while a page turns, and brings out the next. Called by its animation.
class ShopSeller : public Component {
public:
    Handle<ShopPage> correctShopPopUp;
    Handle<Object> toySpriteObject;
    /// Optional.
    Handle<Object> bottleSpriteObject;

    void DisableToySprite();
    void EnableToySprite();

private:
    void ShowToy(bool shown);
};

/// Keeps a purse up to date while coins are spent or earned elsewhere.
class ShopCoinAmountUpdater : public Component {
public:
    Handle<Text> coinsText;

    void OnFrame() override;

private:
    int counter = 0;
};

/// Hands out lives and single spells, free of charge.
class Shop {
public:
    /// 0 fills the lives; 1 to 4 give a bolt, an extra life, a slow-down and a dragon.
    static void ShopItemPressed(int itemID);
};

}  // namespace rune
