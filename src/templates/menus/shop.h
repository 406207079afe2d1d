#pragma once

#include "player/choices.h"
#include "templates/menus/ui_kit.h"

// What the shop's pages share with the screens that advertise them.

namespace rune {

/// Of a page's picture, inside its frame.
inline constexpr Vec2 STAGE_SIZE{180, 132};
inline constexpr float FILM_SECONDS = 4;

struct SpellBlurb {
    SPELL spell;
    const char* name;
    const char* description;
};

inline constexpr SpellBlurb SPELL_BLURBS[]{
    {SPELL::SLOW, "Slow Down", "Time crawls, but you don't."},
    {SPELL::BOLT, "Bolt", "Strikes every knight in the sky."},
    {SPELL::LIFE, "Extra Life", "Lava burns the next knight to land."},
    {SPELL::TURRET, "Turrets", "Your towers open fire."},
    {SPELL::FROG, "Frogs", "Turns the knights into frogs."},
    {SPELL::FAST_FORWARD, "Fast Forward", "Race ahead while the score climbs."},
    {SPELL::SPIKE, "Spikes", "One pop sets off the next."},
    {SPELL::DRAGON, "Dragon", "A dragon follows every line you draw."},
    {SPELL::GUN_HAT, "Gun Hat", "Ride a carpet, and let your hat shoot."},
    {SPELL::UNICORN, "Unicorns", "Double score while knights stay high."}};

/// A little film for each spell, STAGE_SIZE large. The animator has a looping clip under each
/// spell's NameOf, and "Locked", which shows the empty set.
Animator& AddSpellFilms(Object& parent);
/// The gold frame around a stage.
void AddStageFrame(Object& stage);

}  // namespace rune
