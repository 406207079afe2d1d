/*
 * Builds the scene "map", where a level is picked from a list. MapScreen is shared by the
 * builders: each one adds its piece and stores the texts, buttons or bars in it, for the screen to
 * fill in later. PopulateMapLevels receives NumberedButton as the pattern for its level buttons.
 * The level names are copied before any of this is built.
 */
#include <fmt/core.h>

#include "frontend/map/map_screen.h"
#include "frontend/menus.h"
#include "frontend/transition.h"
#include "platform/graphics/atlas_hold.h"
#include "platform/graphics/stack.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "player/sound_manager.h"
#include "templates/game/parts.h"
#include "templates/map/campaign.h"
#include "templates/menus/ui_kit.h"

namespace rune {
namespace {

void AddWall(Object& canvas) {
    constexpr float BRICK = 80;
    constexpr int EACH_WAY = 5;
    // Eleven rows of eleven bricks, centred on the canvas, with the outermost centres 400 units
    // away. That is a fixed wall, so a larger canvas would need a higher EACH_WAY.
    for (int row = -EACH_WAY; row <= EACH_WAY; ++row) {
        for (int column = -EACH_WAY; column <= EACH_WAY; ++column)
            AddPart(canvas, "ui/bricks", Vec2(column, row) * BRICK);
    }
}

void NumberedButton(Object& object) {
    auto& level = object.Add<LevelButton>();
    // The button gets an empty action here, and only its body is used to hang the number and the
    // stars on.
    Object& body = *AddButton(object, "level", {0, 0}, {48, 54}, "blue", {}).body;
    level.levelText = AddLabel(body, "", {0, 8}, 22);
    // Each full star lies over an empty one at the same spot and is slightly larger, so it covers
    // it completely. Where the full one is hidden, the empty one shows.
    for (int i = 0; i < 3; ++i) {
        AddIcon(body, "icon/star_empty", {12 * (i - 1), -11}, 0.46f);
        level.stars[i] = AddIcon(body, "icon/star", {12 * (i - 1), -11}, 0.5f);
    }
    // Hangs on the object and not on the body, and stands out beyond the button by 4 units at the
    // sides and 5 above and below.
    level.frame = AddImage(object, "ui/frame", {0, 0}, {56, 64}).GetObject();
}

void AddLevelButtons(Object& panel, MapScreen& screen) {
    // Five whole columns in the window at rest, with a margin of MARGIN / 2 at either end.
    constexpr Vec2 SPACING{52, 61};
    constexpr float MARGIN = 4;
    Object& well = AddImage(panel, "ui/inset", {0, 82}, {268, 136});
    Object& window = well.AddChild("levels");
    // Comes to 264 by 134, which fits into the well of 268 by 136. The mask cuts off what scrolls
    // past this window.
    window.size = {5 * SPACING.x + MARGIN, 134};
    window.Add<Mask>();
    auto& list = window.Add<ScrollList>();
    list.horizontal = true;
    list.content = window.AddChild("buttons");
    // One column for each group and two rows: the width is 52 times GROUPS plus the margin, the
    // height 122. The height stays below that of the window, so the list has no need to scroll
    // upward.
    list.content->size = SPACING * Vec2(PopulateMapLevels::GROUPS, 2) + Vec2(MARGIN, 0);

    auto& populate = list.content->Add<PopulateMapLevels>();
    populate.mapScreen = screen;
    populate.buttonPrefab = NumberedButton;
    populate.spacing = SPACING;
}

void AddDetails(Object& panel, MapScreen& screen) {
    Object& card = AddImage(panel, "ui/card", {0, -42}, {268, 102});
    // The index in texts is what tells the lines apart: 0 is the heading, 1 to 4 are the small
    // lines, and 5 is the text in the button's place.
    screen.texts[0] = AddCaption(card, "", {0, 32}, 21, {244, 28});
    for (int i = 1; i <= 4; ++i) {
        // The lines stand at 11, -4, -19 and -34, below the heading at 32.
        const Vec2 place{-50, 26 - 15 * i};
        screen.texts[i] = AddCaption(card, "", place, 11, {146, 16});
        screen.texts[i]->align = Align::Left;
    }
    // Lies on the same spot as the play button. The screen holds both, so that one can stand in
    // for the other.
    screen.texts[5] = AddCaption(card, "", {76, -12}, 16, {100, 50});
    Button& play = AddButton(card, "play", {76, -12}, {100, 52}, "green", MapScreen::PlayPressed);
    AddFace(play, "icon/play", "Play");
    screen.button = play.GetObject();
}

void AddBoosters(Object& panel, MapScreen& screen) {
    constexpr Vec2 WELL{48, 48};
    // The count sits on the icon's lower right corner, and shrinks to stay inside the well,
    // its outline included, however large the stock.
    constexpr Vec2 COUNT_BOX{26, 0};
    constexpr Vec2 COUNT_CORNER{WELL.x / 2 - 4, -14};
    for (int i = 0; i < std::ssize(MapScreen::BOOSTERS); ++i) {
        // With four boosters the wells stand at -107, -54, -1 and 52. One more step would be 105,
        // where the shop button sits.
        Object& well = AddImage(panel, "ui/inset", {-107 + 53 * i, -124}, WELL);
        AddIcon(well, SpellArt(MapScreen::BOOSTERS[i], "icon"), {-1, 2});
        // A label is placed by its centre, so half the box is taken off the corner. The corner is
        // at 20 and the centre at 7, so the box runs from -6 to 20 and the digits end 4 units
        // inside the well.
        Text& count = AddLabel(well, "", COUNT_CORNER - Vec2(COUNT_BOX.x / 2, 0), 16);
        count.GetObject().size = COUNT_BOX;
        count.align = Align::Right;
        screen.boosterTexts[i] = count;
    }
    AddRoundButton(panel, "spell_shop", {106, -124}, "pink", "icon/plus",
                   [&screen] { screen.OpenShop(); });
}

void AddGiftBar(Object& canvas, MapScreen& screen) {
    Object& body = *AddButton(canvas, "gift", {0, -238}, {230, 54}, "purple", [&screen] {
                        screen.ClaimGiftPressed();
                    }).body;
    Object& track = AddImage(body, "ui/slider_track", {22, 2}, {150, 24});
    Object& inside = track.AddChild("inside");
    inside.size = {134, 24};
    // A reference to the screen's own bar, so what is set here is set on the screen.
    ProgressBar& bar = screen.progressBar;
    bar.slider = inside.Add<Slider>();
    bar.slider->interactable = false;
    // The press is the button's.
    bar.slider->padding = -inside.size.x;
    bar.slider->fill = AddImage(inside, "ui/slider_fill", {0, 0}, {16, 24}).GetObject();
    bar.barText = AddLabel(track, "", {0, 0}, 16);
    Sway(AddIcon(body, "icon/gift", {-82, 4}, 1.4f), 6, 1.2f);
    bar.headText = AddLabel(body, "", {-66, -9}, 18);
}

}  // namespace

void LevelList(Object& root) {
    root.name = "map";
    root.Add<AtlasHold>().atlases = {"ui", "play"};
    root.Add<Canvas>().SetLayer("HUD");
    auto& screen = root.Add<MapScreen>();
    // The names are taken in the order of the save slots, so an index means the same level in both
    // lists.
    for (const SaveData::LEVEL_INFO& slot : SaveData::levels)
        screen.levelNames.push_back(slot.levelName);

    AddWall(root);
    Object& panel = AddPanel(root, {0, -8}, {310, 388}, "Levels");
    // Holds the list, the details and the boosters, so that they can be shifted on the panel
    // together.
    Object& content = panel.AddChild("content", {0, -6});
    AddLevelButtons(content, screen);
    AddDetails(content, screen);
    AddBoosters(content, screen);
    AddGiftBar(root, screen);

    Object& total = AddImage(root, "ui/pill", {40, 244}, {200, 30});
    AddIcon(total, "icon/star", {-94, 1}, 1.4f);
    screen.totalStarsText = AddLabel(total, "", {10, 0}, 17);
    root.Add<WayBack>().button =
        AddRoundButton(root, "back", {-126, 244}, "orange", "icon/back", [] {
            PlaySound("clickstart");
            Transition::instance->WipeToScene("map2");
        });
    // Added when the whole screen is in place, as on the checkpoint map.
    root.Add<MapStarter>();
}

}  // namespace rune
