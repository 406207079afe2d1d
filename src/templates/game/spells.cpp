/*
 * Builds the spells, what they launch, and the book, boosters and turrets that belong to them. A
 * spell is an object with a script, often with a tint or cover on the "Dim" layer that shows while
 * it lasts. RegisterSpells files the builders and the pictures of the spells in the registry,
 * where casting code can find them. Book, DragonEgg, Booster and AddTurretParts are called
 * directly by other templates. Sizes are taken from the camera when an object is built, so the
 * camera must have its measures by then.
 */
#include "game/core/game_camera.h"
#include "game/hud/hud_fade.h"
#include "game/objects/balloon.h"
#include "game/objects/spell_carriers.h"
#include "game/spells/dragon.h"
#include "game/spells/extra_life.h"
#include "game/spells/spell_book.h"
#include "game/spells/timed_spells.h"
#include "game/spells/turrets.h"
#include "game/spells/unicorn_spell.h"
#include "platform/input/hit_area.h"
#include "templates/game/knights.h"
#include "templates/game/parts.h"
#include "templates/registry.h"

namespace rune {
namespace {

// Relative to the spell's object. The vortex layers use it, while the clouds stay at the object's
// own origin.
constexpr Vec2 VORTEX_PLACE{0, 130};
/// Faint, or it would be taken for a rune.
constexpr float SLOW_CLOCK_OPACITY = 0.6f;

// Read afresh at each call, because the camera's measures are not constants.
Vec2 ViewSize() {
    return {GameCamera::width, GameCamera::height};
}

/// Tints the edges of the screen, behind the knights.
SpriteRenderer& AddVignette(Object& parent, Color color) {
    auto& vignette = AddPart(parent, "effect/vignette", GameCamera::originalPosition, "Dim", 2);
    vignette.fit = SpriteRenderer::Fit::Stretch;
    // The extra 30 is in both directions. Centred, it leaves 15 to spare past each edge, so the
    // picture's border does not show.
    vignette.GetObject().size = ViewSize() + 30.f;
    vignette.color = color;
    return vignette;
}

// Shows a clock whose hand makes one turn while the spell runs. The clock keeps its own time here
// and does not ask the script, so a change to the spell's length has to be made here as well.
void Slowdown(Object& object) {
    object.Add<SlowdownSpell>().overlay = AddCover(object, Color::Hex(0x4a3a8f, 0), "Dim", 1);
    Object& clock = AddPart(object, "magic/clock", {0, 40}, "Dim", 3);
    // A full turn clockwise in 10 seconds, or 36 degrees a second. Unscaled, as this spell slows
    // the game's time and would slow the hand with it.
    Tween::Rotate(AddPart(clock, "magic/clock_hand", {0, 0}, "Dim", 4), -360, 10)
        .SetEase(Ease::Linear)
        .Unscaled();
    // Must be 0 before the sequence starts, or there would be no fade in. The steps add up: 0.5 in
    // and 9.5 waiting make 10, when the hand is round, then 0.5 out.
    clock.opacity = 0;
    Tween::Sequence(clock)
        .Append(Tween::Opacity(clock, SLOW_CLOCK_OPACITY, 0.5f))
        .AppendInterval(9.5f)
        .Append(Tween::Opacity(clock, 0, 0.5f))
        .Unscaled();
}

void Bolt(Object& object) {
    AddSprite(object, "magic/bolt", "Effects", 10);
    // The cover starts fully transparent and is handed to the script, which has it to darken the
    // scene.
    object.Add<BoltSpell>().dim = AddCover(object, INK.WithAlpha(0), "Dim", 1);
}

void FastForward(Object& object) {
    object.Add<FastForwardSpell>();
    AddVignette(object, GOLD.WithAlpha(0.85f));
    // The emitter is a flat line as wide as the view and 40 above its top edge, so streaks are
    // already moving when they come into sight.
    auto& streaks = object.AddChild("streaks", {0, GameCamera::worldCameraTopRight.y + 40})
                        .Add<ParticleSystem>();
    streaks.sprites = SpriteLibrary::Frames("effect/streak");
    streaks.SetLayer("Dim", 3);
    streaks.area = {GameCamera::width, 0};
    streaks.rate = 70;
    // Both ends of the range are the same, so the streaks fall straight down without spreading.
    streaks.direction = {-90, -90};
    streaks.speed = {1100, 1700};
    streaks.scale = {0.7f, 1.6f};
    streaks.otherStartColor = GOLD;
    streaks.playOnActivation = true;
}

void ExplodingBalloons(Object& object) {
    object.Add<ExplodingBalloonsSpell>();
    // Pulses between 0.35 and 0.8, with 0.45 seconds each way, so one pulse takes 0.9 seconds. It
    // has no end of its own and lasts as long as the vignette does.
    Tween::Fade(AddVignette(object, Color::Hex(0xff5a2a, 0.35f)), 0.8f, 0.45f)
        .SetLoops(Tween::FOREVER, LoopType::Yoyo);
}

void Fireball(Object& object) {
    // Its sprite flies right, and a bullet starts out heading for the bottom left.
    Object& flame = AddPart(object, "magic/fireball", {0, 0}, "Effects", 4);
    // Counted anticlockwise from the right: 180 is left, and 45 more is down and left. The turn is
    // on the child, so the script can rotate the bullet itself without allowing for it.
    flame.localRotation = 225;
    AddLoop(flame, "magic/fireball", 3);
    object.Add<ExplodeBullet>();
}

// With the part at -136 and the surface 96 above its pivot, the lava's surface lies 40 below the
// spell's origin. It is one step behind the flames of LavaFlame, which are at 12.
void Lava(Object& object) {
    // Its surface, 96 above its pivot, just covers the feet of the front flames and stays below
    // the walk along the wall, where the wizard stands.
    object.Add<ExtraLife>().overlay =
        AddPart(object, "fire/lava", {0, -136}, "Background", 11).GetObject();
}

void LavaFlame(Object& object) {
    AddSprite(object, "fire/lava_flames", "Background", 12);
    object.Add<ExtaLifeFireAnim>().genericAnim = Frames("fire/lava_flames", 4);
}

// Flies as a PhysicsEntity that also meets the floor, with TurretBomb in charge and a separate
// script for the idle and blast pictures.
void TurretShot(Object& object) {
    object.name = "turret bomb";
    AddSprite(object, "magic/bomb", "Effects", 4);
    auto& anim = object.Add<TurrentBombAnim>();
    anim.idleAnim = Frames("magic/bomb");
    anim.explosionAnim = Frames("effect/blast");
    auto& body = object.Add<PhysicsEntity>();
    body.radius = 9;
    body.simulateFloorPhysics = true;
    object.Add<TurretBomb>();
}

void Unicorns(Object& object) {
    auto& rainbow = AddPart(object, "unicorn/rainbow", {0, 0}, "Dim", 3);
    rainbow.fit = SpriteRenderer::Fit::Stretch;
    // As wide as the view but at the sprite's own height, so the stretching goes sideways alone.
    rainbow.GetObject().size = {GameCamera::width, rainbow.sprite->bounds.Size().y};
    // Flat to begin with, so it is invisible during the 0.4 seconds of delay. It then opens in 0.5
    // seconds, going a little past full height before it settles.
    rainbow.GetObject().localScale.y = 0;
    Tween::Scale(rainbow, 1, 0.5f).SetDelay(0.4f).SetEase(Ease::OutBack);

    auto& glitter = AddSparkles(object, "Dim", 4);
    glitter.area = {GameCamera::width, 16};
    glitter.rate = 30;
    // The script gets the glitter so that it can control it together with the unicorns.
    object.Add<UnicornSpell>().particleSystemObject = glitter;
}

void Unicorn(Object& object) {
    object.name = "unicorn";
    AddSprite(object, "unicorn/spawn", "Wizard", 10);
    auto& anim = object.Add<UnicornAnim>();
    anim.spawnAnim = Frames("unicorn/spawn");
    anim.idleAnim = Frames("unicorn/idle");
    anim.disappearAnim = Frames("unicorn/disappear");
}

void Vortex(Object& object) {
    auto& vortex = object.Add<DragonVortex>();
    // Taken by reference, or the handles would be stored in copies and lost. The layers share one
    // order, so a later one is drawn over an earlier one.
    for (auto& layer : vortex.vortexSpriteRenderers) {
        layer = AddPart(object, "", VORTEX_PLACE, "Background", 20);
        // At scale 0 nothing is seen until the script makes the layers grow.
        layer->GetObject().localScale = Vec2(0);
    }
    vortex.leftClouds = AddPart(object, "dragon/clouds", {0, 0}, "Background", 21);
    vortex.rightClouds = AddPart(object, "dragon/clouds", {0, 0}, "Background", 21);
    // Both banks of cloud use the same art, and the right one is mirrored.
    vortex.rightClouds->flipX = true;

    // A child of the last layer, so it is hidden at first and grows along with that layer.
    Object& eye =
        AddPart(*vortex.vortexSpriteRenderers.back(), "effect/twinkle", {0, 0}, "Background", 22);
    eye.Add<DragonVortexAnim>().genericAnim = Frames("effect/twinkle", 6);
}

Template DragonPart(const std::string& sprite) {
    // Copies the name into the template. The parameter refers to a temporary that is gone once the
    // registration line ends, long before a dragon is built.
    return [=](Object& object) {
        AddSprite(object, sprite, "Effects");
        AddLoop(object, sprite, 4);
    };
}

// Four sprites make the bubble, from back to front: back at -4, liquid at -3, symbol at -2, top at
// -1. The symbol thus seems to float inside.
void Bubble(Object& object) {
    AddSpecial<FloatingSpell>(object, "bubble", "magic/bubble_liquid", 25).friction = 0.6f;
    // Moves the liquid off the layer that AddSpecial chose, to fit between the other parts.
    object.Get<SpriteRenderer>()->SetLayer("Effects", -3);
    auto& anim = object.Add<FloatingSpellAnim>();
    anim.liquidAnim = Frames("magic/bubble_liquid", 6);
    anim.backAnim = Frames("magic/bubble_back");
    anim.topAnim = Frames("magic/bubble_top", 6);
    anim.backSprite = AddPart(object, "magic/bubble_back", {0, 0}, "Effects", -4);
    anim.symbolSprite = AddPart(object, "", {0, 0}, "Effects", -2);
    anim.topSprite = AddPart(object, "magic/bubble_top", {0, 0}, "Effects", -1);
}

void Light(Object& object) {
    AddSprite(object, "magic/ball_of_light", "HUD", 31);
    object.Add<BallOfLight>();
    // One step behind the ball, so that its trail does not cover it.
    auto& wake = AddSparkles(object, "HUD", 30);
    wake.rate = 50;
    wake.playOnActivation = true;
}

}  // namespace

void Book(Object& object) {
    object.name = "book";
    AddSprite(object, "book/open", "HUD", 15);
    object.Add<HudFade>();  // Time attack's knights sink into the floor beside it.
    auto& anim = object.Add<SpellBookAnim>();
    anim.openAnim = Frames("book/open", 3);
    anim.turnAnim = Frames("book/turn", 3);
    anim.closeAnim = Frames("book/close", 3);
    // Pages turn at the same pace when a spell slows or speeds up the game.
    anim.ignoreTimescale = true;
    object.Add<SpellBook>();
}

void DragonEgg(Object& object) {
    // OneShot returns a template, which is run on this object straight away.
    OneShot<DragonEggAnim>("dragon/egg", 4)(object);
}

// Returns a builder with the spell kept inside it by value, so one function serves all spells.
Template Booster(SPELL spell) {
    return [=](Object& object) {
        AddSprite(object, SpellArt(spell, "icon"), "HUD");
        object.size = {44, 44};
        object.Add<HitArea>().SetLayer("HUD");
        auto& booster = object.Add<BoosterButton>();
        booster.spellType = spell;
        // The digits are 40 high at a scale of 1, so here they are 14.
        booster.amountTextComponent = AddCounter(object, {8, -12}, "gold", 0.35f);
    };
}

// For SPELL::UNICORN and "icon" this gives "spell/unicorn/icon". Renaming a spell in the enum
// therefore means renaming its art. The view is made into a string because the two cannot be added
// directly.
std::string SpellArt(SPELL spell, std::string_view picture) {
    return "spell/" + Lowercase(NameOf(spell)) + "/" + std::string(picture);
}

// Gun, tower and top share a layer, so the order of adding is the order of drawing: the gun is
// behind the tower, and the top in front of both.
void AddTurretParts(Object& object, const std::string& theme, bool onTheLeft,
                    std::string_view layer) {
    auto& turret = object.Add<Turret>();
    turret.location = onTheLeft ? Turret::LOCATION::LEFT : Turret::LOCATION::RIGHT;
    // The art is drawn for the left. Scaling x by -1 mirrors the whole turret with its parts, so
    // the children need no case of their own.
    object.localScale.x = onTheLeft ? 1 : -1;

    auto& gun = AddPart(object, "cannon/" + theme + "/idle", {0, 0}, layer)
                    .GetObject()
                    .Add<TurretGunAnim>();
    gun.idleAnim = Frames("cannon/" + theme + "/idle");
    gun.fireAnim = Frames("cannon/" + theme + "/fire");
    turret.turretGunAnimController = gun;

    AddPart(object, theme + "/tower", {0, 0}, layer);
    auto& top = AddPart(object, theme + "/top", {0, 0}, layer).GetObject().Add<TurretAnim>();
    top.idleAnim = Frames(theme + "/top");
    top.openAnim = Frames(theme + "/top_open");
    top.closeAnim = Frames(theme + "/top_close");
    turret.turretTop = top;
}

void RegisterSpells(ObjectHelper& registry) {
    // Relies on the spells being numbered from 0 without gaps and on UNICORN being the last. A
    // spell added after it would get no pictures. As entries are appended, a second call would
    // double them.
    for (int i = 0; i <= static_cast<int>(SPELL::UNICORN); ++i) {
        const auto spell = static_cast<SPELL>(i);
        registry.spellSprites.push_back({spell, Art(SpellArt(spell, "symbol"))});
        registry.spellBookSprites.push_back({spell, Art(SpellArt(spell, "page"))});
    }
    registry.floatingSpellPrefab = Bubble;
    registry.ballOfLightPrefab = Light;
    registry.vialPrefab = [](Object& object) {
        AddSpecial<Vial>(object, "vial", "magic/vial", 16);
        object.Add<VialAnim>().genericAnim = Frames("magic/vial", 6);
    };

    registry.spellSlowdownPrefab = Slowdown;
    registry.spellBoltPrefab = Bolt;
    registry.spellFastForwardPrefab = FastForward;
    registry.spellExplodingBalloonsPrefab = ExplodingBalloons;
    registry.explodeBulletPrefab = Fireball;

    registry.extraLifeMainPrefab = Lava;
    registry.extraLifeFirePrefab = LavaFlame;
    // The knight burns where it landed, which may be at the wizard's feet.
    registry.extraLifeEnemyBurnPrefab =
        OneShot<ExtraLifeEnemyBurnAnim>("fire/burn", 4, "Wizard", BEHIND_THE_WIZARD);

    // No picture of its own: the spell is just its script.
    registry.spellTurretPrefab = [](Object& object) { object.Add<TurretsSpell>(); };
    registry.turretBombPrefab = TurretShot;

    registry.spellGunHatPrefab = [](Object& object) { object.Add<GunHatSpell>(); };
    registry.gunHatProjectilePrefab = [](Object& object) {
        object.name = "hat shot";
        AddSprite(object, "magic/shot", "Effects", 4);
        object.Add<GunHatProjectile>();
    };

    registry.spellUnicornPrefab = Unicorns;
    registry.unicornPrefab = Unicorn;

    registry.spellDragonVortexPrefab = Vortex;
    registry.spellDragonPrefab = [](Object& object) {
        object.name = "dragon";
        object.Add<Dragon>();
    };
    // The dragon comes in five pieces, each registered by itself. The prefab above holds only the
    // name and the script.
    registry.spellDragonHeadPrefab = DragonPart("dragon/head");
    registry.spellDragonArmsPrefab = DragonPart("dragon/arms");
    registry.spellDragonBodyPrefab = DragonPart("dragon/body");
    registry.spellDragonLegsPrefab = DragonPart("dragon/legs");
    registry.spellDragonTailPrefab = DragonPart("dragon/tail");
}

}  // namespace rune
