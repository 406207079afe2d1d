/*
 * Stages a short looping film for each spell out of sprites. AddSpellFilms makes a masked screen
 * with one set per spell, and Write fills a set: the wizard, the spell's own script, then the
 * gesture over them. The scripts call Film's helpers, which put an actor on the set and at once
 * key its opacity or movement into the clip, in seconds from the clip's start. An actor doesn't
 * change its picture to fall or burn; another takes its place at the same spot and moment. When a
 * clip starts, its event at 0 switches its set on and the others off.
 */
#include <fmt/core.h>

#include "platform/graphics/stack.h"
#include "templates/menus/shop.h"

namespace rune {
namespace {

constexpr float ACTOR_SCALE = 0.5f;
/// When the gesture has been shown and the spell takes hold.
constexpr float CAST = 1.1f;
constexpr float END = FILM_SECONDS;
// Heights from the middle of the stage, which reaches 66 up and down. ABOVE and BELOW lie past
// that, so the mask hides actors who wait or end there.
constexpr float GROUND = -52, ABOVE = 92, BELOW = -95;
constexpr float BLINK = 0.04f;
// From left to right. Hanging picks a balloon by x, and Spikes takes the second as the middle one,
// so keep the order and the spacing.
constexpr Vec2 KNIGHTS[]{{-48, 6}, {2, 22}, {50, 10}};

/// Writes one film: puts actors on its set, and their cues into its clip.
struct Film {
    Object& set;
    Clip& clip;

    // The fades lie outside the given time, so an actor who leaves at 1.1 and one who comes at 1.1
    // are both solid at that moment, and no gap shows between them. With `to` at END the fade
    // falls past the clip, and the set's own fade hides the actor instead.
    void Cue(Object& actor, float from, float to) const {
        clip.Opacity(actor, {{from - BLINK, 0}, {from, 1}, {to, 1}, {to + BLINK, 0}});
    }

    static Object& AddActor(Object& parent, std::string_view sprite, Vec2 position, float scale) {
        Object& actor = AddIcon(parent, sprite, position, scale);
        if (SpriteLibrary::Frames(sprite).size() > 1)
            AddLoop(actor, sprite, 5).ignoreTimescale = true;
        return actor;
    }

    Object& Prop(std::string_view sprite, Vec2 position, float from, float to = END,
                 float scale = ACTOR_SCALE) const {
        Object& prop = AddActor(set, sprite, position, scale);
        Cue(prop, from, to);
        return prop;
    }

    // Rope and balloon are children, so one cue and one movement carry them all. The balloon is 54
    // above the knight, which the scale of 0.5 makes 27 on the set; Fall and Spikes count on that
    // 27.
    Object& Hanging(Vec2 position, float from, float to,
                    std::string_view figure = "knight/plain/idle") const {
        constexpr const char* BALLOONS[]{"balloon/v/face", "balloon/horiz_line/face",
                                         "balloon/z/face"};
        Object& knight = set.AddChild("extra", position);
        knight.localScale = Vec2(ACTOR_SCALE);
        AddImage(knight, "balloon_part/rope", {0, 24}, {20, 3}).GetObject().localRotation = 90;
        AddActor(knight, figure, {0, 0}, 1);
        // By place and not by turn, so a knight who is swapped for another at the same spot keeps
        // his balloon: -48 gives the first, 2 the second and 50 the third.
        AddIcon(knight, BALLOONS[position.x < -20 ? 0 : position.x < 20 ? 1 : 2], {0, 54});
        Cue(knight, from, to);
        return knight;
    }

    /// A knight who floats in from above, to be at `place` when his time is up.
    void Arrive(Vec2 place, float until) const {
        clip.Move(Hanging(place, 0, until), {{0, {place.x, ABOVE}}, {until, place, Ease::OutQuad}});
    }

    void Burst(Vec2 place, float time, std::string_view sprite = "effect/blast") const {
        constexpr float SECONDS = 0.4f;
        const auto pictures = SpriteLibrary::Frames(sprite);
        auto& burst = AddPart(set, sprite, place);
        burst.GetObject().localScale = Vec2(0.6f);
        Cue(burst, time, time + SECONDS);
        // The value runs from 0 to the last index and is cut to a whole number, so with 5 pictures
        // it is 2 halfway through. The ease must not overshoot, as OutBack would, or the index
        // leaves the range. `pictures` is captured by value because the clip plays long after this
        // call has returned.
        clip.Drive(
            [&burst, pictures](float at) { burst.sprite = &pictures[static_cast<int>(at)]; },
            {{time, 0}, {time + SECONDS, static_cast<float>(pictures.size() - 1), Ease::Linear}});
    }

    // The faller stays cued until the end but is below the stage after 0.7 seconds. The burst goes
    // where the balloon was, 27 above him.
    void Fall(Vec2 place, float time, std::string_view figure = "knight/plain/falling") const {
        clip.Move(Prop(figure, place, time),
                  {{time, place}, {time + 0.7f, {place.x, BELOW}, Ease::InQuad}});
        Burst(place + Vec2(0, 27), time);
    }

    // Both halves need the same place and time, or the knight would jump as the falling figure
    // replaces the hanging one.
    void Victim(Vec2 place, float time) const {
        Arrive(place, time);
        Fall(place, time);
    }

    Object& Shoot(std::string_view sprite, Vec2 from, Vec2 to, float leaves, float hits) const {
        Object& shot = Prop(sprite, from, leaves, hits);
        clip.Move(shot, {{leaves, from}, {hits, to, Ease::Linear}});
        return shot;
    }

    void Wash(Color color, float from, float to) const { Cue(AddCover(set, color), from, to); }
};

// The fall is linear on both sides of CAST so that the change of pace shows: the middle knight
// drops 70 in 1.1 seconds, then 14 in the remaining 2.9.
void Slow(const Film& film) {
    film.Wash(INK.WithAlpha(0.35f), CAST, END);
    film.Prop("magic/clock", {0, 10}, CAST, END, 0.8f);
    film.clip.Rotate(film.Prop("magic/clock_hand", {0, 10}, CAST, END, 0.8f),
                     {{CAST, 0}, {END, -120, Ease::Linear}});
    for (const Vec2 place : KNIGHTS) {
        film.clip.Move(film.Hanging(place, 0, END), {{0, {place.x, ABOVE}},
                                                     {CAST, place, Ease::Linear},
                                                     {END, place - Vec2(0, 14), Ease::Linear}});
    }
}

// Three figures follow each other at each place: hanging until 1.1, electrified until 2.0, then
// falling.
void Bolt(const Film& film) {
    constexpr float FALL = CAST + 0.9f;
    film.Wash(INK.WithAlpha(0.6f), CAST, FALL);
    film.Prop("magic/bolt", {0, 70}, CAST, CAST + 0.5f, 0.3f);
    for (const Vec2 place : KNIGHTS) {
        film.Arrive(place, CAST);
        film.Hanging(place, CAST, FALL, "knight/plain/electrify");
        film.Fall(place, FALL);
    }
}

void Life(const Film& film) {
    constexpr float LANDING = 2.6f;
    constexpr Vec2 PLACE{48, GROUND + 8};
    film.Arrive(PLACE, LANDING);
    // Nine pieces, from -80 to 80. Whole steps of 20 are exact in a float, so the last one isn't
    // lost to rounding. They are up by 1.5, well before the knight lands at 2.6.
    for (float x = -80; x <= 80; x += 20) {
        film.clip.Move(film.Prop("fire/floor", {x, BELOW}, CAST),
                       {{CAST, {x, BELOW}}, {CAST + 0.4f, {x, -68}, Ease::OutBack}});
    }
    film.Burst(PLACE, LANDING);
    film.Prop("fire/burn", PLACE - Vec2(0, 12), LANDING, LANDING + 0.7f);
}

void Turrets(const Film& film) {
    float time = CAST + 0.2f;
    for (const Vec2 place : KNIGHTS) {
        // Each bomb comes from the far side: the left knight's from 76, the others' from -76. They
        // hit at 1.8, 2.4 and 3.0, which leaves the last knight time to fall before the film ends.
        film.Shoot("magic/bomb", {place.x < 0 ? 76 : -76, -30}, place, time, time + 0.5f);
        film.Victim(place, time + 0.5f);
        time += 0.6f;
    }
}

void Frogs(const Film& film) {
    constexpr float FALL = 2.9f;
    for (const Vec2 place : KNIGHTS) {
        film.Arrive(place, CAST);
        film.Hanging(place, CAST, FALL, "knight/frog/idle");
        film.Burst(place, CAST, "effect/frog_explosion");
        film.Fall(place, FALL, "knight/frog/falling");
    }
}

void FastForward(const Film& film) {
    float time = CAST;
    for (int wave = 0; wave < 3; ++wave) {
        for (const Vec2 place : KNIGHTS) {
            // The first wave is in view from the start, like other films' knights; later ones rush
            // in 0.4 seconds before they pop. Nine pops 0.27 apart put the last at 3.26, and its
            // fall ends at 3.96, just inside the film. More knights or a longer gap would cut it
            // off.
            const float from = wave == 0 ? 0 : time - 0.4f;
            film.clip.Move(film.Hanging(place, from, time),
                           {{from, {place.x, ABOVE}}, {time, place, Ease::Linear}});
            film.Fall(place, time);
            film.Shoot("effect/streak", {place.x * 1.5f, ABOVE}, {place.x * 1.5f, BELOW}, time,
                       time + 0.3f);
            time += 0.27f;
        }
    }
}

void Spikes(const Film& film) {
    constexpr float POP = CAST + 0.6f, HIT = POP + 0.4f;
    const Vec2 balloon = KNIGHTS[1] + Vec2(0, 27);
    film.Victim(KNIGHTS[1], POP);
    for (const Vec2 place : {KNIGHTS[0], KNIGHTS[2]}) {
        // The angles roughly follow the flight. From the balloon at (2, 49) the left shot goes 50
        // left and 16 down, the right one 48 right and 12 down.
        film.Shoot("magic/fireball", balloon, place + Vec2(0, 27), POP, HIT).localRotation =
            place.x < 0 ? 195 : -15;
        film.Victim(place, HIT);
    }
}

void Dragon(const Film& film) {
    constexpr float CROSSING = 2.4f, LAG = 0.085f;
    constexpr const char* TAIL_TO_HEAD[]{"tail", "body", "legs", "body",
                                         "body", "arms", "body", "head"};
    // Timed to the head, which sets out at CAST: the knight at x 50 pops at 2.7, when the head is
    // at about 47. Change this along with the flight below.
    for (const Vec2 place : KNIGHTS) film.Victim(place, CAST + CROSSING * (place.x + 110) / 240);
    float start = CAST + LAG * std::size(TAIL_TO_HEAD);
    // `start` begins one LAG too late for the tail and drops before each piece, so the tail leaves
    // at 1.695 and the head, last in the list, exactly at CAST.
    for (const char* name : TAIL_TO_HEAD) {
        start -= LAG;
        Object& piece = film.Prop(fmt::format("dragon/{}", name), {0, 0}, CAST);
        // The tilt follows the slope of the wave: 14 / 22 at its steepest is about 32 degrees,
        // close to the 30 used here. Change height, length and tilt together.
        const auto fly = [&piece](float x) {
            piece.localPosition = {x, 16 + 14 * std::cos(x / 22)};
            piece.localRotation = -30 * std::sin(x / 22);
        };
        film.clip.Drive(fly, {{start, -120}, {start + CROSSING, 130, Ease::Linear}});
    }
}

void GunHat(const Film& film) {
    constexpr float RIDE = GROUND + 6;
    Object& rider = film.Prop("magic/carpet", {0, RIDE}, CAST);
    AddIcon(rider, "wizard_shop/classic/figure", {0, 0});
    std::vector<Key<Vec2>> lanes{{CAST, {0, RIDE}}};
    float time = CAST + 0.4f;
    for (const Vec2 place : KNIGHTS) {
        // Two keys hold the carpet under the knight for 0.3 seconds, so it is still there when the
        // shot hits after 0.25. It then has 0.4 seconds to reach the next one.
        lanes.insert(lanes.end(), {{time, {place.x, RIDE}}, {time + 0.3f, {place.x, RIDE}}});
        film.Shoot("magic/shot", {place.x, RIDE + 30}, place + Vec2(0, 20), time, time + 0.25f);
        film.Victim(place, time + 0.25f);
        time += 0.7f;
    }
    film.clip.Move(rider, lanes);
}

void Unicorns(const Film& film) {
    for (const Vec2 place : KNIGHTS) film.Victim(place, CAST);
    film.Cue(AddImage(film.set, "unicorn/rainbow", {0, -6}, {STAGE_SIZE.x, 8}), CAST + 0.4f, END);
    for (const float side : {-1.f, 1.f}) {
        Object& unicorn = film.Prop("unicorn/idle", {0, 0}, CAST);
        // Mirrors the left one. Multiplying keeps the scale that Prop has set.
        unicorn.localScale.x *= side;
        film.clip.Move(unicorn, {{CAST, {140 * side, -6}}, {CAST + 0.4f, {90 * side, -6}}});
    }
    // The label has no cue; its scale of 0 is what hides it until second 2.
    film.clip.Scale(AddLabel(film.set, "x2", {0, 30}, 34), {{2, 0}, {2.3f, 1, Ease::OutBack}});
}

/// In the order of SPELL.
constexpr void (*SCRIPTS[])(const Film&){Slow,        Bolt,   Life,   Turrets, Frogs,
                                         FastForward, Spikes, Dragon, GunHat,  Unicorns};

// The standing wizard leaves at CAST in the gun hat's film, because the script puts him on the
// carpet from then on. A new SPELL needs an entry in SCRIPTS at its own index, as the enum's value
// picks the script.
void Write(const Film& film, SPELL spell) {
    film.Prop("wizard_shop/classic/figure", {0, GROUND}, 0, spell == SPELL::GUN_HAT ? CAST : END);
    SCRIPTS[static_cast<int>(spell)](film);
    Object& gesture =
        AddIcon(film.set, fmt::format("spell/{}/symbol", Lowercase(NameOf(spell))), {0, 0});
    // The gesture is held until 0.95, then swells and fades so that it is gone when the spell
    // takes hold. The set's fades at both ends hide the jump as the film starts over.
    film.clip
        .Scale(gesture,
               {{0.2f, 0}, {0.5f, 1.5f, Ease::OutBack}, {CAST - 0.15f, 1.5f}, {CAST, 2.4f}})
        .Opacity(gesture, {{CAST - 0.15f, 1}, {CAST, 0}})
        .Opacity(film.set, {{0, 0}, {0.15f, 1}, {END - 0.2f, 1}, {END, 0}});
}

}  // namespace

Animator& AddSpellFilms(Object& parent) {
    Object& screen = parent.AddChild("films");
    screen.size = STAGE_SIZE;
    screen.Add<Mask>();
    AddPart(screen, "theme_shop/classic/picture", {0, 0});
    Object& sets = screen.AddChild("sets");
    // Makes the event that leaves one set active. With nullptr no set matches, so "Locked" shows
    // just the backdrop.
    const auto showOnly = [&sets](const Object* shown) {
        return [&sets, shown] {
            for (Object* set : sets.Children()) set->SetActive(set == shown);
        };
    };

    auto& animator = screen.Add<Animator>();
    animator.AddClip("Locked", 0).Event(0, showOnly(nullptr));
    for (const SpellBlurb& blurb : SPELL_BLURBS) {
        Object& set = sets.AddChild(fmt::format("film_{}", NameOf(blurb.spell)));
        set.SetActive(false);
        Clip& clip = animator.AddClip(NameOf(blurb.spell), FILM_SECONDS).Loop();
        // The Film is a temporary that ends with this statement. Callbacks that a script leaves in
        // the clip must capture the actors, which live on in the set, and not the film.
        Write({set, clip.Event(0, showOnly(&set))}, blurb.spell);
    }
    return animator;
}

void AddStageFrame(Object& stage) {
    AddImage(stage, "ui/frame", {0, 0}, STAGE_SIZE + Vec2(10));
}

}  // namespace rune
