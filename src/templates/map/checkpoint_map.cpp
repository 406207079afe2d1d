/*
 * Builds the scene "map2": a sea with land, a road, the wagon and the controls on top. MapLoader
 * is the hub: it receives the road's line, the text for the chosen level and the briefing sheet,
 * and the play button calls it. The camera is made first, because the controls register with it
 * the places that lie over the map. The starter comes last.
 */
#include <fmt/core.h>

#include "frontend/map/horse_cart_controller.h"
#include "frontend/map/map_controls.h"
#include "frontend/map/map_loader.h"
#include "frontend/menus.h"
#include "frontend/transition.h"
#include "game/core/game_camera.h"
#include "platform/graphics/atlas_hold.h"
#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "player/sound_manager.h"
#include "templates/game/parts.h"
#include "templates/map/campaign.h"
#include "templates/menus/ui_kit.h"

namespace rune {
namespace {

constexpr Color SEA = Color::Hex(0x4fb4ea);
constexpr int DIRECTIONS = 16;
constexpr float TAB_ICON = 29;

void MapCamera(Object& object) {
    auto& camera = object.Add<Camera>();
    // The view size comes from the same function that the game's camera offers, so there is one
    // rule for both.
    camera.orthographicSize = GameCamera::GetNewSize();
    camera.clearColor = SEA;
    object.Add<PanCamera>();
}

// Makes the horse or the cart: a picture for each direction, and a looping part on top for the
// legs or the wheel.
MovingMapElement& AddTraveller(Object& parent, std::string_view name, std::string_view wheels) {
    Object& object = AddPart(parent, fmt::format("wagon/{}_0", name), {0, 0});
    auto& element = object.Add<MovingMapElement>();
    // Pictures are pushed in the order of their numbers, so index i in sprites is direction i. All
    // sixteen must exist, as Art throws for a missing one.
    for (int i = 0; i < DIRECTIONS; ++i)
        element.sprites.push_back(Art(fmt::format("wagon/{}_{}", name, i)));
    element.wheels = AddLoop(AddPart(object, wheels, {0, 0}), wheels, 3);
    element.wheels->stopAnimationOnStart = true;
    return element;
}

void Wagon(Object& object) {
    auto& wagon = object.Add<HorseCartController>();
    wagon.horse = AddTraveller(object, "horse", "wagon/legs");
    wagon.cart = AddTraveller(object, "cart", "wagon/wheel");
    // Links the two, so horse and cart must both have been made by now.
    wagon.horse->elementToControl = wagon.cart;
    // ShownCostume never gives RANDOM, for which there is no costume art. The figure is a child of
    // the cart, so it rides along.
    const std::string figure = fmt::format("wagon/wizard_{}", Lowercase(NameOf(ShownCostume())));
    wagon.cart->wizardSpriteRenderer = AddPart(*wagon.cart, figure, {0, 13});
    wagon.cart->wizardSpriteRenderer->GetObject().localScale = Vec2(0.55f);
    wagon.mapParticlesOffset = {0, -2};
}

/// A tab at the top of the screen, which pulls down a board with one button on it. Returns that
/// one.
Button& AddSlidingPanel(Object& canvas, PanCamera& camera, float x, std::string_view icon,
                        std::string_view color, std::string_view text, const std::string& scene) {
    constexpr float SECONDS = 0.3f;
    // Both count from the top right corner of the canvas, where the panel is anchored. Pulled
    // down, it hangs 84 units lower.
    const Vec2 up{x, 0}, down{x, -84};
    const std::string name = Lowercase(text);
    Object& panel = canvas.AddChild(name + " panel", up);
    panel.anchor = {1, 1};
    auto& tab = panel.Add<MapPanelButton>();
    // The canvas must already have its UIMapController, which is why AddControls adds that before
    // the first panel.
    canvas.Get<UIMapController>()->buttons.emplace_back(tab);

    Button& handle =
        AddButton(panel, name + "_tab", {0, -20}, {50, 56}, [&tab] { tab.ButtonPressed(); });
    camera.overlays.emplace_back(handle.GetObject());
    AddPart(*handle.body, fmt::format("briefing/tab_{}", color), {0, 0});
    // Scales the icon to the same width whatever the size of its art: a picture 58 wide gets a
    // factor of 0.5.
    AddIcon(*handle.body, icon, {0, -1}, TAB_ICON / Art(icon)->bounds.Size().x);
    Object& board = AddImage(panel, "ui/plank", {-44, 52}, {150, 100});
    board.Add<HitArea>();
    // The scene name is copied into the callback. The parameter may refer to a temporary string
    // made from a literal, which is gone long before the press.
    const auto go = [scene] {
        PlaySound("clickstart");
        Transition::instance->WipeToScene(scene);
    };
    Button& button = AddButton(board, name, {0, -8}, {124, 50}, color, go);
    AddFace(button, "", text, 24);

    auto& animator = panel.Add<Animator>();
    // The two idle clips have no length and just set a resting place. Each of the moving clips
    // ends in the idle clip of its side, so the panel stays where it arrived.
    animator.defaultClip = "IdleUp";
    animator.AddClip("IdleUp", 0).Move(panel, {{0, up}});
    animator.AddClip("IdleDown", 0).Move(panel, {{0, down}});
    animator.AddClip("goDown", SECONDS)
        .Move(panel, {{0, up}, {SECONDS, down, Ease::OutBack}})
        .Then("IdleDown");
    animator.AddClip("goUp", SECONDS).Move(panel, {{0, down}, {SECONDS, up}}).Then("IdleUp");
    return button;
}

void AddControls(Object& canvas, MapLoader& loader, PanCamera& camera) {
    canvas.Add<Canvas>().SetLayer("HUD");
    canvas.Add<UIMapController>();
    AddSlidingPanel(canvas, camera, -90, "icon/map", "blue", "Levels", "map");
    // The panel returns its inner button, so going back does the same as pressing Home, even while
    // the board is out of sight.
    canvas.Add<WayBack>().button =
        AddSlidingPanel(canvas, camera, -34, "icon/home", "purple", "Home", "title");

    // Anchored to the bottom centre: at a height of 40 and 68 tall, the bar leaves 6 units free
    // below it.
    Object& bar = AddImage(canvas, "ui/plank", {0, 40}, {304, 68});
    bar.anchor = {0.5f, 0};
    bar.Add<HitArea>();
    camera.overlays.emplace_back(bar);
    Object& card = AddImage(bar, "ui/card", {-57, 0}, {168, 48});
    loader.chosenText = AddCaption(card, "", {0, 2}, 17, {152, 40});
    AddFace(
        AddButton(bar, "play", {86, 1}, {110, 52}, "green", [&loader] { loader.PlayPressed(); }),
        "icon/play", "Play", 23);

    loader.briefing = AddSheet(canvas, "briefing");
    // Switched off before Briefing fills it. Its default clip calls SetUp in its first moment,
    // which must wait until a mission is opened.
    loader.briefing->SetActive(false);
    // Briefing reads the sheet's parent, so the sheet has to be on the canvas already.
    Briefing(*loader.briefing);
}

}  // namespace

void CheckpointMap(Object& root) {
    root.name = "map2";
    // The cast stays loaded between levels: unpacking it again would take twice its memory.
    root.Add<AtlasHold>().atlases = {"campaign", "ui", "play"};
    // MapCamera puts the PanCamera on the object, so the result of Get can be dereferenced here.
    auto& camera = *root.AddChild(MapCamera).Get<PanCamera>();

    auto& loader = root.AddChild("land").Add<MapLoader>();
    AddMapTiles(loader);
    loader.road = root.AddChild("road").Add<LineRenderer>();
    loader.road->SetLayer("BackgroundFront");
    // The 17 wide pen lies over the 21 wide one and leaves a darker edge of 2 units on either
    // side.
    loader.road->pens = {{.width = 21, .color = Color::Hex(0xc98f62)},
                         {.width = 17, .color = Color::Hex(0xfde6b8)}};
    // The wagon is added after the land and the road that it travels on.
    root.AddChild(Wagon);
    AddControls(root.AddChild("controls"), loader, camera);
    // Last, when the camera stands where the wipe must cover.
    root.AddChild("starter").Add<MapStarter>();
}

}  // namespace rune
