/*
 * Small builders from which the templates are put together: sprite lookup, renderers, loops,
 * covers, sparkles, labels, endless idle motion and debris. Most add a component to an object and
 * return a reference to it, so that the caller can go on adjusting it. Renderers made here go
 * through AddSprite, and frame lists through Frames. Nothing is remembered between calls.
 */
#include "templates/kit.h"

#include <fmt/core.h>

#include "game/effects/coin.h"
#include "platform/physics/collider.h"

namespace rune {
namespace {

constexpr Vec2 BEYOND_ANY_SCREEN{2000, 2000};

// Yoyo plays every second round backwards, so callers pass half of their period. The sine ease
// slows down at both ends, which hides the turn, and unscaled time keeps the motion going while
// the game stands still.
void BackAndForth(Tween tween) {
    tween.SetEase(Ease::InOutSine).SetLoops(Tween::FOREVER, LoopType::Yoyo).Unscaled();
}

}  // namespace

const Sprite* Art(std::string_view name) {
    return SpriteLibrary::Get(name);
}

AnimBase::Entries Frames(std::string_view name, int hold) {
    return AnimBase::HelpersConvertSpriteList(SpriteLibrary::Frames(name), hold);
}

// The left list is taken by value and extended, so the caller's own list is unchanged and one list
// can be added to itself.
AnimBase::Entries operator+(AnimBase::Entries first, const AnimBase::Entries& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string Lowercase(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(c));
    return lower;
}

SpriteRenderer& AddSprite(Object& object, std::string_view sprite, std::string_view layer,
                          int order) {
    auto& renderer = object.Add<SpriteRenderer>();
    // An empty name skips the lookup, which would throw. This is for renderers that get their
    // picture later, such as the portrait in the briefing.
    if (!sprite.empty()) renderer.sprite = Art(sprite);
    renderer.SetLayer(layer, order);
    return renderer;
}

// The child takes the sprite's name as its own.
SpriteRenderer& AddPart(Object& parent, std::string_view sprite, Vec2 position,
                        std::string_view layer, int order) {
    return AddSprite(parent.AddChild(sprite, position), sprite, layer, order);
}

GenericAnim& AddLoop(Object& object, std::string_view sprite, int hold) {
    auto& anim = object.Add<LoopingAnim>();
    anim.genericAnim = Frames(sprite, hold);
    return anim;
}

SolidFill& AddCover(Object& parent, Color color, std::string_view layer, int order) {
    Object& cover = parent.AddChild("cover");
    cover.size = BEYOND_ANY_SCREEN;
    auto& fill = cover.Add<SolidFill>();
    fill.color = color;
    fill.SetLayer(layer, order);
    return fill;
}

ParticleSystem& AddSparkles(Object& object, std::string_view layer, int order) {
    // Rate and area are left to the caller.
    auto& sparkles = object.Add<ParticleSystem>();
    sparkles.sprites = SpriteLibrary::Frames("effect/sparkle");
    sparkles.SetLayer(layer, order);
    sparkles.otherStartColor = MAGIC;
    sparkles.lifetime = {0.3f, 0.6f};
    sparkles.speed = {15, 50};
    sparkles.scale = {0.35f, 0.8f};
    sparkles.spin = {-120, 120};
    sparkles.drag = 3;
    // Pairs of a share of the lifetime and a scale factor: a star that lives 0.6 seconds starts at
    // 0.4 of its size, is full after 0.09 and then shrinks to nothing.
    sparkles.scaleOverLife = {{0, 0.4f}, {0.15f, 1}, {1, 0}};
    return sparkles;
}

Text& AddLabel(Object& parent, std::string_view text, Vec2 position, float fontSize) {
    auto& label = parent.AddChild("label", position).Add<Text>();
    label.text = text;
    label.fontSize = fontSize;
    // The fixed 0.6 keeps small lettering readable: size 14 gets an outline of 1.6, size 21 one of
    // 2.1.
    label.outline = 0.6f + fontSize / 14;
    label.drop = fontSize / 16;
    label.outlineColor = INK;
    return label;
}

// The motion starts from the position at the time of the call, so place the object first.
void Bob(Object& object, Vec2 reach, float seconds) {
    BackAndForth(Tween::LocalMove(object, object.localPosition + reach, seconds / 2));
}

void Sway(Object& object, float degrees, float seconds) {
    // Overwrites an earlier rotation. With 6 degrees the object swings from -6 to 6 and back.
    object.localRotation = -degrees;
    BackAndForth(Tween::Rotate(object, degrees, seconds / 2));
}

void Pulse(Object& object, float scale, float seconds) {
    // The factor applies to the present scale: an object at 2 with a factor of 1.1 grows to 2.2.
    BackAndForth(Tween::Scale(object, object.localScale * scale, seconds / 2));
}

void Spin(Object& object, float seconds) {
    // A full turn ends at the angle where it began, so the restart of the loop does not show.
    Tween::Rotate(object, object.localRotation - 360, seconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER)
        .Unscaled();
}

Template DebrisPart(const std::string& sprite) {
    return [=](Object& object) {
        object.name = sprite;
        const Rect bounds = AddSprite(object, sprite, "Wizard", BEHIND_THE_WIZARD).sprite->bounds;
        auto& body = object.Add<RigidBody>();
        // The body is smaller than the picture and centred on it, not on the pivot: a picture of
        // 40 by 20 collides as 30 by 15.
        body.size = bounds.Size() * 0.75f;
        body.offset = bounds.Center();
        body.bounciness = 0.35f;
        object.Add<Debris>();
    };
}

std::vector<Template> DebrisParts(std::string_view sheet,
                                  std::initializer_list<std::string_view> parts) {
    std::vector<Template> templates;
    for (const std::string_view part : parts)
        templates.push_back(DebrisPart(fmt::format("{}/{}", sheet, part)));
    return templates;
}

}  // namespace rune
