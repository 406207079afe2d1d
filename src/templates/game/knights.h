#pragma once

#include "game/objects/knight.h"
#include "templates/kit.h"

namespace rune {

/// Fills the animations of a knight from "knight/<look>/".
void Dress(KnightAnim& anim, std::string_view look);
void AddFrogForm(Enemy& knight);
/// What is left of that look when it hits the ground.
std::vector<Template> KnightDebris(std::string_view look);

/// A knight whose purse is a part of its own, animated in step with him.
void ComponentKnight(Object& object);

/// All that every knight's template has.
template <class Kind, class Anim>
Kind& AddKnight(Object& object, std::string_view look) {
    object.name = "knight";
    AddSprite(object, "knight/" + std::string(look) + "/idle");
    Dress(object.Add<Anim>(), look);
    auto& knight = object.Add<Kind>();
    knight.friction = 0;
    knight.radius = 20;
    knight.landingYOffsetForLegs = 23;
    AddFrogForm(knight);
    return knight;
}

/// All that every special object's template has.
template <class Kind>
Kind& AddSpecial(Object& object, std::string_view name, std::string_view sprite, float radius) {
    object.name = name;
    AddSprite(object, sprite);
    object.Add<DestroyOffscreenObjects>();
    auto& special = object.Add<Kind>();
    special.friction = 0;
    special.radius = radius;
    return special;
}

}  // namespace rune
