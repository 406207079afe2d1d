#pragma once

#include "game/core/anim_base.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/text.h"
#include "platform/tween/tween.h"

// What every template is written with.

namespace rune {

inline constexpr Color INK = Color::Hex(0x33163f);
inline constexpr Color CREAM = Color::Hex(0xfff6df);
inline constexpr Color GOLD = Color::Hex(0xffc93f);
inline constexpr Color MAGIC = Color::Hex(0xfff3a8);
inline constexpr Color HALO = Color::Hex(0xff4fb0);

/// On the layer "Wizard": what lies about his feet stays behind him, so that nothing covers his
/// face.
inline constexpr int BEHIND_THE_WIZARD = -10;

inline const std::vector<LineRenderer::Pen> ROPE_PENS{{.width = 2.4f, .color = INK},
                                                      {.width = 1, .color = CREAM}};

/// Throws if there is no such sprite.
const Sprite* Art(std::string_view name);
/// Every picture of a sprite, each held for `hold` animation frames.
AnimBase::Entries Frames(std::string_view name, int hold = 1);
/// One after the other.
AnimBase::Entries operator+(AnimBase::Entries first, const AnimBase::Entries& second);
/// An enumerator's name as the art spells it.
std::string Lowercase(std::string_view name);

/// On the object itself. An empty name shows nothing for now.
SpriteRenderer& AddSprite(Object& object, std::string_view sprite,
                          std::string_view layer = "Default", int order = 0);
/// On a new child.
SpriteRenderer& AddPart(Object& parent, std::string_view sprite, Vec2 position,
                        std::string_view layer = "Default", int order = 0);
/// Loops a sprite's pictures on an object that has a renderer.
GenericAnim& AddLoop(Object& object, std::string_view sprite, int hold);
/// A child that covers any screen, in `color`.
SolidFill& AddCover(Object& parent, Color color, std::string_view layer = "Default", int order = 0);
/// Twinkling stars that shrink away, not yet emitting.
ParticleSystem& AddSparkles(Object& object, std::string_view layer, int order = 0);
/// White lettering with an ink outline, on a new child.
Text& AddLabel(Object& parent, std::string_view text, Vec2 position, float fontSize);

/// Idle motion on real time, for as long as the object lives. `seconds` is one full cycle.
void Bob(Object& object, Vec2 reach, float seconds);
void Sway(Object& object, float degrees, float seconds);
void Pulse(Object& object, float scale, float seconds);
void Spin(Object& object, float seconds);

/// Plays a sprite's pictures once, at 60 frames a second, and is gone.
template <class Anim = OneShotAnim>
Template OneShot(const std::string& sprite, int hold, const std::string& layer = "Effects",
                 int order = 0) {
    return [=](Object& object) {
        object.name = sprite;
        AddSprite(object, sprite, layer, order);
        object.Add<Anim>().genericAnim = Frames(sprite, hold);
    };
}

/// A piece that is thrown, bounces on the floor and fades.
Template DebrisPart(const std::string& sprite);
/// One for each of `parts`, all below the same sheet: DebrisParts("chest", {"lid", "plank"}).
std::vector<Template> DebrisParts(std::string_view sheet,
                                  std::initializer_list<std::string_view> parts);

}  // namespace rune
