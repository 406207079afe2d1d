/*
 * Buys a costume with stored coins by tapping through the shop, then checks that the title's
 * figure and the map's cart both show it, all in one run where each step starts from the screen
 * that the last one left.
 */
#include "frontend/map/horse_cart_controller.h"
#include "platform/graphics/sprite_library.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace rune {
namespace {

using CostumeShown = GameTest;

/// The body that the title's wizard shows, or null.
const Sprite* TitleFigure() {
    const Object* host = Scene::Find("host");
    const auto* body = host ? host->GetInChildren<SpriteRenderer>() : nullptr;
    return body ? body->sprite : nullptr;
}

TEST_F(CostumeShown, TheTitleAndTheMapsCartWearTheCostumeJustChosen) {
    Run({"store coins 3000", "until screen == title 400", "wait 90"});
    // Sprites are compared by address, so the idle clip has to be standing on its last frame once
    // the wait is over.
    EXPECT_EQ(TitleFigure(), &SpriteLibrary::Frames("wizard/classic/idle").back());
    // Bought and chosen in the shop, over the title.
    Run({"tap start", "until buttons has shop 120", "wait 30", "tap shop", "wait 35", "tap wizards",
         "wait 35", "tap next", "wait 30", "tap buy", "tap buy", "expect store:selectedWizard == 1",
         "tap back", "wait 35", "tap back", "wait 40"});
    EXPECT_EQ(TitleFigure(), &SpriteLibrary::Frames("wizard/wicked_witch/idle").back());

    // The wipe has to finish as well as the screen change before the cart is looked at.
    Run({"tap campaign", "until screen == map2 200", "until wiping == 0 100"});
    EXPECT_EQ(HorseCartController::instance->cart->wizardSpriteRenderer->sprite,
              SpriteLibrary::Get("wagon/wizard_wicked_witch"));
}

}  // namespace
}  // namespace rune
