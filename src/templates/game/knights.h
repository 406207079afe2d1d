#pragma once

#include "game/objects/knight.h"
#include "templates/kit.h"

namespace rune {

/// Fills the animations of a knight from "knight/<look>/".
void Dress(KnightAnim& anim, std::string_view look);
/// What is left of that look when it hits the ground.
std::vector<Template> KnightDebris(std::string_view look);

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
    return knight;
}

}  // namespace rune
