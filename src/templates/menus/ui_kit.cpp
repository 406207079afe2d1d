/*
 * Builds the menus' common pieces by nesting objects: AddImage and AddIcon put down a sprite, and
 * panels, purses and gauges are put together from those. A button is an object with the size and
 * the Button on it, and a stretched "body" child that holds what is seen. The glossy and round
 * buttons start from the plain one and then dress its body. Most helpers return the part that the
 * caller will want to adjust or fill.
 */
#include "templates/menus/ui_kit.h"

#include <fmt/core.h>

#include "frontend/menus.h"
#include "frontend/popups/pop_up_controller.h"

namespace rune {
namespace {

constexpr Vec2 ROUND_BUTTON{44, 44};
/// What a glossy button shows sits this far above its middle, clear of the lip.
constexpr float FACE_LIFT = 2;
// The room kept for an icon at scale 1. AddFace relies on it instead of measuring the sprite.
constexpr float ICON_WIDTH = 34;

// Needs `button.body`, so it comes after the plain AddButton has made it. Call it once for a
// button, since it adds a renderer to the body.
void SetFaces(Button& button, std::string_view color, std::string_view shape) {
    button.faces = FacesOf(color, shape);
    button.image = button.body->Add<SpriteRenderer>();
    button.image->sprite = button.faces.normal;
}

}  // namespace

Object& AddSheet(Object& parent, std::string_view name) {
    Object& sheet = parent.AddChild(name);
    sheet.stretch = {1, 1};
    return sheet;
}

// The size goes on the object and the sprite stretches to it. AddIcon instead scales the object,
// and so whatever is put inside it as well.
SpriteRenderer& AddImage(Object& parent, std::string_view sprite, Vec2 position, Vec2 size) {
    auto& image = AddPart(parent, sprite, position);
    image.fit = SpriteRenderer::Fit::Stretch;
    image.GetObject().size = size;
    return image;
}

Object& AddIcon(Object& parent, std::string_view sprite, Vec2 position, float scale) {
    Object& icon = AddPart(parent, sprite, position);
    icon.localScale = Vec2(scale);
    return icon;
}

Text& AddCaption(Object& parent, std::string_view text, Vec2 position, float fontSize, Vec2 size) {
    Text& caption = AddLabel(parent, text, position, fontSize);
    caption.color = INK;
    caption.outline = caption.drop = 0;
    caption.wrap = true;
    caption.GetObject().size = size;
    return caption;
}

Object& AddShade(Object& parent) {
    Object& shade = AddCover(parent, INK.WithAlpha(0.6f));
    // Set by hand to reach past the screen's edges. The HitArea is what catches the taps; the
    // colour alone would let them through.
    shade.size = {2000, 830};
    shade.Add<HitArea>();
    return shade;
}

Object& AddPanel(Object& parent, Vec2 position, Vec2 size, std::string_view heading) {
    Object& panel = AddImage(parent, "ui/panel", position, size);
    if (heading.empty()) return panel;
    // Grows by 11 for each character but stays 50 narrower than the panel. On a panel of 300, ten
    // characters give 220, while twenty would need 330 and get 250.
    const float width = std::min(size.x - 50, 110 + 11 * static_cast<float>(heading.size()));
    // Its middle is 6 below the panel's top edge, so of its 44 in height 16 stick out above.
    Object& ribbon = AddImage(panel, "ui/ribbon", {0, size.y / 2 - 6}, {width, 44});
    AddLabel(ribbon, heading, {0, 4}, 22).GetObject().size = {width - 60, 0};
    return panel;
}

// The coin sits 6 inside the left end, at -46 for the usual 104. The amount is moved right by 8
// and kept 30 narrower than the pill to stay clear of it.
Text& AddPurse(Object& parent, Vec2 position, float width) {
    Object& pill = AddImage(parent, "ui/pill", position, {width, 22});
    AddIcon(pill, "icon/coin", {6 - width / 2, 0});
    Text& amount = AddLabel(pill, "", {8, 0}, 17);
    amount.tagSprites = SpriteLibrary::Frames("digits/gold/figures");
    amount.GetObject().size = {width - 30, 0};
    return amount;
}

Slider& AddGauge(Object& parent, Vec2 position, float width) {
    constexpr float HEIGHT = 14;
    Object& track = AddImage(parent, "ui/slider_track", position, {width, HEIGHT});
    auto& gauge = track.Add<Slider>();
    // The fill starts with no width, so a new gauge looks empty.
    gauge.fill = AddImage(track, "ui/slider_fill", {0, 0}, {0, HEIGHT}).GetObject();
    gauge.interactable = false;
    return gauge;
}

// Lays seven bricks to a row, 560 across. `top` is the upper edge and not the middle of the first
// row: with a top of 100 and two rows the middles are at 60 and -20, and the result reaches from
// 100 down to -60.
Rect AddBricks(Object& wall, float top, int rows) {
    constexpr float BRICK = 80;
    constexpr int COLUMNS_EACH_SIDE = 3;
    for (int row = 0; row < rows; ++row) {
        for (int column = -COLUMNS_EACH_SIDE; column <= COLUMNS_EACH_SIDE; ++column)
            AddPart(wall, "ui/bricks", Vec2(column, -row) * BRICK + Vec2(0, top - BRICK / 2));
    }
    const Vec2 size{(2 * COLUMNS_EACH_SIDE + 1) * BRICK, static_cast<float>(rows) * BRICK};
    return Rect::Around({0, top - size.y / 2}, size);
}

// `shape` is a prefix of the file's name: "red" and "round_" give button/red/round_up. The
// disabled face is the same for all colours.
Button::Faces FacesOf(std::string_view color, std::string_view shape) {
    return {Art(fmt::format("button/{}/{}up", color, shape)),
            Art(fmt::format("button/{}/{}down", color, shape)),
            Art(fmt::format("button/disabled/{}up", shape))};
}

void AddBackButton(Object& sheet) {
    sheet.Add<WayBack>().button = AddRoundButton(sheet, "back", {-132, 258}, "red", "icon/back",
                                                 PopUpController::CloseButtonPressed);
}

// Both the size and the click belong to the outer object. The body must exist before SetFaces or
// AddFace is called, as both use it unchecked.
Button& AddButton(Object& parent, std::string_view name, Vec2 position, Vec2 size,
                  std::function<void()> onClick) {
    Object& object = parent.AddChild(name, position);
    object.size = size;
    auto& button = object.Add<Button>();
    button.onClick = std::move(onClick);
    button.body = AddSheet(object, "body");
    return button;
}

Button& AddButton(Object& parent, std::string_view name, Vec2 position, Vec2 size,
                  std::string_view color, std::function<void()> onClick) {
    Button& button = AddButton(parent, name, position, size, std::move(onClick));
    SetFaces(button, color, "");
    // Lets one picture serve buttons of any size. Round buttons skip this, as they have one fixed
    // size.
    button.image->fit = SpriteRenderer::Fit::Stretch;
    return button;
}

Button& AddRoundButton(Object& parent, std::string_view name, Vec2 position, std::string_view color,
                       std::string_view icon, std::function<void()> onClick) {
    Button& button = AddButton(parent, name, position, ROUND_BUTTON, std::move(onClick));
    SetFaces(button, color, "round_");
    AddIcon(*button.body, icon, {0, FACE_LIFT}, 0.85f);
    return button;
}

Object& AddFace(Button& button, std::string_view icon, std::string_view text, float fontSize) {
    Object& face = button.body->AddChild("face", {0, FACE_LIFT});
    const float iconScale = std::clamp(fontSize / 20, 0.8f, 1.5f);
    const float iconWidth = icon.empty() ? 0 : ICON_WIDTH * iconScale;
    Text& label = AddLabel(face, text, {iconWidth / 2, 0}, fontSize);
    // Comes before Measure below, so that the icon is placed by the text as it is laid out in this
    // width.
    label.GetObject().size = {button.GetObject().size.x - iconWidth - 16, 0};
    if (!icon.empty())
        AddIcon(face, icon, {text.empty() ? 0 : -label.Measure().x / 2 - 2, 0}, iconScale);
    return face;
}

// Takes over the animator's default clip, so give it an animator that has no other opening clip.
// The object is solid after 0.1 seconds, while it is still growing.
void AddEntrance(Animator& animator, Object& object) {
    animator.defaultClip = "Open";
    animator.AddClip("Open", 0.3f)
        .Scale(object, {{0, 0.6f}, {0.3f, 1, Ease::OutBack}})
        .Opacity(object, {{0, 0}, {0.1f, 1}});
}

}  // namespace rune
