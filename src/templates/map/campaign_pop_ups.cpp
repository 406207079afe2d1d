/*
 * Builds the campaign's pop-ups for lost lives, gifts and supplies, the panel that ends a campaign
 * level, the lives counter and the dust on the map. The three loose pop-ups share AddLoosePanel,
 * which adds the PopUp component that their buttons close. The result panel has no PopUp: it
 * belongs to a running game, and GameController receives handles to its stars and texts.
 * RegisterCampaign hands the pop-ups and the dust to the registry as templates.
 */
#include <fmt/core.h>

#include "frontend/map/map_screen.h"
#include "frontend/menus.h"
#include "frontend/popups/pop_up.h"
#include "frontend/shop/shop_helpers.h"
#include "frontend/transition.h"
#include "game/core/game_controller.h"
#include "game/hud/hud_fade.h"
#include "platform/ui/canvas.h"
#include "player/sound_manager.h"
#include "templates/game/parts.h"
#include "templates/map/campaign.h"
#include "templates/menus/ui_kit.h"
#include "templates/registry.h"

namespace rune {
namespace {

/// Shades the screen, and springs a panel open over it.
Object& AddOpeningPanel(Object& sheet, Vec2 size, std::string_view heading) {
    // The sheet fills its parent, and the shade goes in before the panel so that it lies behind.
    sheet.stretch = {1, 1};
    AddShade(sheet);
    Object& panel = AddPanel(sheet, {0, 0}, size, heading);
    // The animator sits on the sheet but is given the panel to move, so the shade does not spring
    // open with it.
    AddEntrance(sheet.Add<Animator>(), panel);
    return panel;
}

// PopUp is looked up at the press and not when the panel is built. The sheet must carry one by
// then, and must live as long as the button that holds this callback.
std::function<void()> Closer(Object& sheet) {
    return [&sheet] {
        PlaySound("clickstart");
        sheet.Get<PopUp>()->ClosePopUp();
    };
}

Object& AddLoosePanel(Object& sheet, std::string_view name, Vec2 size, std::string_view heading) {
    sheet.name = name;
    sheet.Add<PopUp>();
    Object& panel = AddOpeningPanel(sheet, size, heading);
    // Half the size less 10 puts the button into the upper right corner: {125, 120} on a panel of
    // 270 by 260. WayBack gets the same button, so both ways out do the same.
    sheet.Add<WayBack>().button =
        AddRoundButton(panel, "close", size / 2.f - 10.f, "red", "icon/close", Closer(sheet));
    return panel;
}

void NoMoreLives(Object& sheet) {
    Object& panel = AddLoosePanel(sheet, "no_more_lives", {270, 260}, "No lives left");
    Sway(AddIcon(panel, "icon/heart_empty", {0, 62}, 2), 6, 2);
    AddCaption(panel, "Even wizards need a rest. A life comes back every five minutes.", {0, 10},
               14, {214, 44});
    AddLivesCounter(panel, {4, -30});
    // Asks for more lives first and closes afterwards, as the pop-up is what this callback belongs
    // to.
    const auto getMore = [&sheet] {
        PopUp::GetMorePressed();
        sheet.Get<PopUp>()->ClosePopUp();
    };
    AddFace(AddButton(panel, "get_more", {0, -76}, {180, 50}, "green", getMore), "icon/heart",
            "Get more");
}

void ReceivedGift(Object& sheet) {
    Object& panel = AddLoosePanel(sheet, "received_gift", {270, 260}, "A gift!");
    Pulse(AddIcon(panel, "icon/gift", {0, 64}, 1.8f), 1.12f, 1);
    // Wells are 56 apart, so four of them stand at -84, -28, 28 and 84, centred on the panel.
    for (int i = 0; i < std::ssize(MapScreen::BOOSTERS); ++i) {
        Object& well = AddImage(panel, "ui/inset", {-84 + 56 * i, -2}, {52, 66});
        AddIcon(well, SpellArt(MapScreen::BOOSTERS[i], "icon"), {0, 9}, 1.15f);
        AddLabel(well, "+1", {0, -20}, 17);
    }
    // The panel merely announces the gift: this button closes it and adds nothing to the stock.
    AddFace(AddButton(panel, "thanks", {0, -74}, {180, 50}, "green", Closer(sheet)), "icon/tick",
            "Thanks!");
}

void AddShopItem(Object& panel, int item, std::string_view icon, std::string_view text) {
    // Row 0 is at 108 and row 4 at -108. Rows are 50 high and 54 apart, which leaves a gap of 4.
    Object& row = AddImage(panel, "ui/inset", {0, 108 - 54 * item}, {224, 50});
    Object& picture = AddIcon(row, icon, {-86, 0}, 1.1f);
    AddCaption(row, text, {-16, 0}, 17, {96, 40});
    // The item number is copied, while the picture is held by reference. That works because
    // picture and button are in the same row and go together.
    const auto take = [item, &picture] {
        PlaySound("unlocked");
        Shop::ShopItemPressed(item);
        // Jumps to 1.8 and eases back to 1.1, the scale that the icon was made with. If that one
        // changes, the end of the tween must follow.
        picture.localScale = Vec2(1.8f);
        Tween::Scale(picture, 1.1f, 0.4f).SetEase(Ease::OutBack).Unscaled();
    };
    AddFace(AddButton(row, fmt::format("item_{}", item), {72, 0}, {70, 42}, "green", take), "",
            "Free", 17);
}

void Supplies(Object& sheet) {
    // In the order of MapScreen::BOOSTERS, since one index picks both the name and the icon. The
    // list must not be longer than BOOSTERS.
    constexpr std::array NAMES{"Bolt", "Extra life", "Slow-down", "Dragon"};
    Object& panel = AddLoosePanel(sheet, "supplies", {270, 340}, "Supplies");
    AddShopItem(panel, 0, "icon/heart", "Five lives");
    // Item 0 is the lives, so booster i is sold as item i + 1, the number that goes to
    // Shop::ShopItemPressed.
    for (int i = 0; i < std::ssize(NAMES); ++i)
        AddShopItem(panel, i + 1, SpellArt(MapScreen::BOOSTERS[i], "icon"), NAMES[i]);
}

Template Dust(float scale) {
    return [=](Object& object) {
        constexpr float SECONDS = 0.45f;
        AddSprite(object, "wagon/dust", "Wizard");
        // Sets the starting size, from which the tween shrinks the puff until it destroys itself.
        object.localScale = Vec2(scale);
        Tween::Scale(object, 0, SECONDS).SetEase(Ease::InQuad).OnComplete([&object] {
            object.Destroy();
        });
    };
}

void AddResultStars(Object& panel, GameController& game) {
    for (int i = 0; i < std::ssize(game.gameOverStarsFull); ++i) {
        // Three stars form a fan: x is -72, 0 and 72, the middle one is 12 higher, and the outer
        // ones lean outward by 12 degrees.
        Object& place = panel.AddChild("star", {72 * (i - 1), i == 1 ? 108 : 96});
        place.localRotation = static_cast<float>(12 * (1 - i));
        game.gameOverStarsEmpty[i] = AddPart(place, "briefing/star_empty", {0, 0}).GetObject();
        // The full star brings an empty one along beneath the gold. So the place does not look
        // bare between the moment the full star is shown and the moment its gold lands.
        Object& full = place.AddChild("full star");
        AddPart(full, "briefing/star_empty", {0, 0});
        Object& gold = AddPart(full, "briefing/star", {0, 0});
        game.gameOverStarsFull[i] = full;

        // Delays of 0.3, 0.6 and 0.9 seconds make the stars land one after another when their
        // clips start together. Each shoots up to 1.5 times its size, with a chime at the start,
        // and settles 0.35 seconds after its delay.
        const float start = 0.3f * static_cast<float>(i + 1);
        auto& animator = full.Add<Animator>();
        animator.defaultClip = "Land";
        animator.AddClip("Land", start + 0.35f)
            .Scale(gold, {{start, 0}, {start + 0.18f, 1.5f, Ease::OutQuad}, {start + 0.35f, 1}})
            .Event(start, [] { PlaySound("vial_chime"); });
    }
}

void AddResultPanel(Object& sheet, GameController& game) {
    // No heading, because the game writes the title later, on the ribbon below.
    Object& panel = AddOpeningPanel(sheet, {280, 350}, "");
    Object& ribbon = AddImage(panel, "ui/ribbon", {0, 170}, {270, 44});
    game.gameOverStarsText = AddLabel(ribbon, "", {0, 4}, 22);
    game.gameOverStarsText->GetObject().size = {206, 0};
    AddResultStars(panel, game);

    Object& well = AddImage(panel, "ui/inset", {0, 2}, {230, 96});
    for (int i = 0; i < std::ssize(game.statsTexts); ++i)
        game.statsTexts[i] = AddCaption(well, "", {0, 30 - 20 * i}, 13, {214, 18});
    const auto retry = [&game] {
        PlaySound("clickstart");
        game.RestartGame();
    };
    AddFace(AddButton(panel, "retry", {-59, -116}, {112, 54}, "orange", retry), "icon/restart",
            "Retry");
    const auto leave = [] {
        PlaySound("clickstart");
        Transition::instance->ReturnToMap();
    };
    Button& map = AddButton(panel, "map", {59, -116}, {112, 54}, "green", leave);
    AddFace(map, "icon/back", "Map");
    // This panel has no close button. Going back means going to the map.
    sheet.Add<WayBack>().button = map;
}

}  // namespace

Object& AddLivesCounter(Object& parent, Vec2 position) {
    Object& pill = AddImage(parent, "ui/pill", position, {88, 24});
    auto& counter = pill.Add<LivesCounter>();
    AddIcon(pill, "icon/heart", {-36, 0}, 1.35f);
    counter.countText = AddLabel(pill, "", {-36, 1}, 16);
    counter.timeText = AddLabel(pill, "", {11, 0}, 15);
    return pill;
}

void AddCampaignResult(Object& root, GameController& game) {
    Object& canvas = root.AddChild("campaign");
    canvas.Add<Canvas>().SetLayer("HUD", 20);
    Object& heart = AddIcon(canvas, "icon/heart", {-72, -25}, 1.1f);
    heart.anchor = {1, 1};
    heart.Add<HudFade>();
    game.livesText = AddLabel(heart, "", {0, 1}, 13);

    game.gameOverStarsPanel = canvas.AddChild("result");
    // Switched off before it is filled, so that the entrance and the star clips are put together
    // on an inactive object and wait until the panel is shown.
    game.gameOverStarsPanel->SetActive(false);
    AddResultPanel(*game.gameOverStarsPanel, game);
}

void RegisterCampaign(ObjectHelper& registry) {
    registry.popUpNoMoreLivesPrefab = NoMoreLives;
    registry.popUpReceivedGiftPrefab = ReceivedGift;
    registry.popUpShopPrefab = Supplies;
    // The same puff in three sizes, for variety along the road.
    registry.mapParticlePrefabs = {Dust(0.5f), Dust(0.75f), Dust(1)};
}

}  // namespace rune
