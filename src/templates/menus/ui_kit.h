#pragma once

#include "platform/animation/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "templates/kit.h"

// What the menus are written with. Positions are from the middle of the parent.

namespace rune {

/// A child that fills its parent.
Object& AddSheet(Object& parent, std::string_view name);
/// A sprite stretched, or nine-sliced, to a size.
SpriteRenderer& AddImage(Object& parent, std::string_view sprite, Vec2 position, Vec2 size);
Object& AddIcon(Object& parent, std::string_view sprite, Vec2 position, float scale = 1);
/// Ink lettering for parchment. With a size it wraps and shrinks to fit.
Text& AddCaption(Object& parent, std::string_view text, Vec2 position, float fontSize,
                 Vec2 size = {0, 0});
/// Darkens, and blocks, all that lies under it.
Object& AddShade(Object& parent);
/// The wooden panel, under a ribbon unless `heading` is empty.
Object& AddPanel(Object& parent, Vec2 position, Vec2 size, std::string_view heading = "");
/// A pill with a coin. Write Util::IntToSpriteText into the text that it returns.
Text& AddPurse(Object& parent, Vec2 position, float width = 104);

/// A bar that fills from 0 to 1. It takes no input until it is made interactable.
Slider& AddGauge(Object& parent, Vec2 position, float width);
/// Rows of the castle's wall, downwards from `top` and wider than any screen. Returns where they
/// lie in the wall.
Rect AddBricks(Object& wall, float top, int rows);

/// Of a glossy button in that colour.
Button::Faces FacesOf(std::string_view color, std::string_view shape = "");
/// Leads from a stacked pop-up to the one before it. It is the pop-up's way back.
void AddBackButton(Object& sheet);
/// A button with nothing on it. `name` is what scripts tap; add what it shows to its `body`.
Button& AddButton(Object& parent, std::string_view name, Vec2 position, Vec2 size,
                  std::function<void()> onClick);
/// A glossy button in one of the palette's colours: "green", "orange", "blue", "pink"...
Button& AddButton(Object& parent, std::string_view name, Vec2 position, Vec2 size,
                  std::string_view color, std::function<void()> onClick);
/// A round one with an icon.
Button& AddRoundButton(Object& parent, std::string_view name, Vec2 position, std::string_view color,
                       std::string_view icon, std::function<void()> onClick);
/// Writes on a button, after an icon unless that is empty. Returns the child that holds both.
Object& AddFace(Button& button, std::string_view icon, std::string_view text, float fontSize = 20);
/// Makes `object` spring open each time `animator` is switched on.
void AddEntrance(Animator& animator, Object& object);

}  // namespace rune
