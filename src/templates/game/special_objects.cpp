/*
 * Builds the special things of a game, from bombs and chests to the carpet, the princess and the
 * side cannon. Each builder takes a bare object and adds sprites, child parts and scripts, then
 * links the scripts to the parts they will drive. RegisterSpecialObjects builds nothing: it files
 * the builders and debris lists in the registry, for whoever spawns them later. AddLevelRules does
 * build at once, under the game root, and leaves handles in the GameController. What it makes
 * starts inactive, so a level has to switch on what its rule needs.
 */
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/objects/balloon.h"
#include "game/objects/cannon.h"
#include "game/objects/chest.h"
#include "game/objects/fairy.h"
#include "game/objects/hazards.h"
#include "game/objects/magic_carpet_catcher.h"
#include "game/objects/princess.h"
#include "game/objects/projectile.h"
#include "game/wizard/wizard_balloons.h"
#include "platform/animation/animator.h"
#include "platform/graphics/line_renderer.h"
#include "platform/physics/collider.h"
#include "templates/game/knights.h"
#include "templates/game/parts.h"
#include "templates/registry.h"

namespace rune {
namespace {

// Puts the blast on a child of its own, so that `scale` enlarges the explosion and not the owner.
// The caller must store the returned script in its animController; here only the way back,
// parentScript, is set.
template <class Anim>
Anim& AddExplosion(FallingObject& owner, float scale) {
    Object& object = AddPart(owner, "", {0, 0}, "Effects", 3);
    object.localScale = Vec2(scale);
    auto& anim = object.Add<Anim>();
    anim.explodeAnim = Frames("effect/blast", 3);
    anim.parentScript = owner;
    return anim;
}

// One sprite name serves for both the first picture and the loop, so the two kinds of bomb differ
// just in art and in the verticalBomb flag.
void Bomb(Object& object, const char* sprite, bool vertical) {
    auto& bomb = AddSpecial<BombTrap>(object, "bomb", sprite, 15);
    AddLoop(object, sprite, 5);
    bomb.verticalBomb = vertical;
    bomb.animController = AddExplosion<BombTrapExplosionAnim>(bomb, 1.3f);
}

// Makes the barrel with two effects: the frame animation from AddExplosion, and a ring that
// spreads as far as the barrel destroys.
void Barrel(Object& object) {
    auto& barrel = AddSpecial<ExplodingBarrel>(object, "barrel", "prop/barrel", 18);
    AddLoop(object, "prop/barrel", 5);
    barrel.animController = AddExplosion<BarrelExplosionAnim>(barrel, 2.2f);

    auto& ring = AddPart(object, "effect/ring", {0, 0}, "Effects", 2);
    ring.color = MAGIC;
    Object& blast = ring;
    // The scale at which the ring is as wide as the blast's diameter. With a radius of 100 and a
    // ring 50 wide it would be 2 * 100 / 50 = 4. It follows DESTROY_RADIUS, so a change there
    // needs none here, but the ring's sprite has to be loaded by now.
    const float reach = 2 * ExplodingBarrel::DESTROY_RADIUS / ring.sprite->bounds.Size().x;
    auto& animator = blast.Add<Animator>();
    animator.defaultClip = "Spread";
    animator.AddClip("Spread", 0.35f)
        .Scale(blast, {{0, 0.5f}, {0.35f, reach, Ease::OutCubic}})
        .Opacity(blast, {{0.1f, 0.9f}, {0.35f, 0}});
    // The ring waits switched off. Spread is its default clip and ends at opacity 0 after 0.35
    // seconds, so nothing of it stays visible.
    blast.SetActive(false);
    barrel.blast = blast;
}

void WingedChest(Object& object) {
    auto& chest = AddSpecial<Chest>(object, "chest", "chest/idle", 30);
    chest.friction = 1;
    chest.shapeSprite = AddPart(object, "", {0, 18});
    auto& anim = object.Add<ChestAnim>();
    anim.idleAnim = Frames("chest/idle", 4);
    // Being hit and being opened look the same: both fields get the same frames.
    anim.hitAnim = anim.openAnim = Frames("chest/hit", 4);
    anim.vanishAnim = Frames("effect/explosion", 3);
    anim.electrifyAnim = Frames("chest/electrify", 4);
}

void Gargoyle(Object& object) {
    AddSprite(object, "chest/gargoyle");
    const AnimBase::Entries flap = Frames("chest/gargoyle", 4);
    // The wing beat is joined to itself twice, so vanishing takes three beats as one animation.
    object.Add<GargoyleAnim>().vanishAnim = flap + flap + flap;
}

// The princess is one object through all her states, from chained to waving. The script picks
// among the frame lists set here, so a new state needs its list here too.
void PrincessInChains(Object& object) {
    auto& princess = AddSpecial<Princess>(object, "princess", "princess/chained", 18);
    princess.speed = princess.gravity = {0, -250};  // For when her knight is taken from her.
    auto& anim = object.Add<PrincessAnim>();
    anim.fallingChainedAnim = Frames("princess/chained");
    anim.openPoofAnim = Frames("princess/open");
    anim.fallingAnim = Frames("princess/falling");
    anim.landingAnim = Frames("princess/landing");
    anim.runningAnim = Frames("princess/running");
    anim.wavingAnim = Frames("princess/waving");

    princess.puffAnimController =
        AddPart(object, "", {0, -10}, "Effects").GetObject().Add<PrincessPuffAnim>();
    princess.puffAnimController->puffAnim = Frames("effect/explosion");
    // The link runs both ways: the princess starts the puff, and the puff's script can reach her
    // in return.
    princess.puffAnimController->princess = princess;
    auto& box = object.Add<Collider>();
    box.size = {30, 70};
    box.isTrigger = true;
}

// The shackle is the object's own sprite, while the body and the rune on it are separate children
// at the same offset. The rune is not a child of the body, so moving the body alone would leave
// the rune behind.
void Padlock(Object& object) {
    constexpr Vec2 BODY{0, -14};  // It hangs by its shackle, clear of her face.
    AddSprite(object, "princess/shackle");
    auto& lock = object.Add<Lock>();
    lock.bottomObject = AddPart(object, "princess/lock", BODY).GetObject();
    lock.shapeSpriteRenderer = AddPart(object, "", BODY);
    lock.shapeSpriteRenderer->GetObject().localScale = Vec2(0.62f);
}

void FairyBottle(Object& object) {
    object.name = "fairy bottle";
    AddSprite(object, "fairy/bottle", "Wizard", -5);
    auto& body = object.Add<RigidBody>();
    body.radius = 15;
    body.bounciness = 0.35f;
    // Keeps the bottle from turning as it bounces.
    body.fixedRotation = true;
}

void Carpet(Object& object) {
    object.name = "carpet";
    AddSprite(object, "magic/carpet", "Wizard", -1);
    auto& anim = object.Add<MagicCarpetAnim>();
    anim.idleAnim = Frames("magic/carpet");
    anim.moveLeftAnim = Frames("prop/carpet_left");
    anim.moveRightAnim = Frames("prop/carpet_right");
    auto& box = object.Add<Collider>();
    box.size = {64, 12};
    // The box is 64 wide, so it reaches 32 to either side. The arrows at 52 lie outside it.
    box.isTrigger = true;

    auto& carpet = object.Add<MagicCarpetCatcher>();
    carpet.leftArrow = AddPart(object, "rune/arrow_left", {-52, 14}, "Wizard", 2);
    carpet.rightArrow = AddPart(object, "rune/arrow_right", {52, 14}, "Wizard", 2);
    // The arrows are hidden by alpha and not switched off, so showing one means raising its
    // colour's alpha.
    carpet.leftArrow->color.a = carpet.rightArrow->color.a = 0;
}

void SideCannon(Object& object) {
    object.name = "cannon";
    // Off until a level with the cannon rule switches it on.
    object.SetActive(false);
    object.Add<Cannon>();
    Object& barrel = AddPart(object, "prop/cannon", {0, 0}, "Wizard", 5);
    AddLoop(barrel, "prop/cannon", 5);
    auto& flash = AddPart(object, "", {0, 0}, "Wizard", 6);
    // A view of the library's own frames, not a copy. The clip below points the flash's sprite
    // into it, so the library must keep these frames, and there have to be at least four.
    const std::span<const Sprite> firing = SpriteLibrary::Frames("prop/cannon_fire");
    // The resting barrel is held at opacity 0 until 0.29 seconds and is back at 0.3, just as the
    // firing pictures run out.
    object.Add<Animator>()
        .AddClip("Fire", 0.3f)
        .Opacity(barrel, {{0.29f, 0}, {0.3f, 1}})
        .Drive(
            [&flash, firing](float frame) {
                // The value runs evenly from 0 to 4 in 0.3 seconds, so each picture lasts 0.075
                // seconds: at 0.2 the value is 2.67, which is picture 2. At exactly 4 the flash is
                // cleared; without the test that would read past the fourth picture.
                flash.sprite = frame < 4 ? &firing[static_cast<int>(frame)] : nullptr;
            },
            {{0, 0}, {0.3f, 4, Ease::Linear}});
}

void OwnBalloon(Object& object) {
    AddSprite(object, "", "Wizard", -3);
    auto& rope = object.Add<LineRenderer>();
    rope.SetLayer("Wizard", -4);
    // The points are relative to the balloon, so taking its x from 50 brings all the ropes
    // together at x 50 of the parent: a balloon at -40 gets 90, one at 60 gets -10. The position
    // must therefore be set before this builder runs, and a later move carries the rope's end
    // along.
    rope.inWorldSpace = false;
    rope.pens = ROPE_PENS;
    // Down to the wall behind the wizard's back: they are there before he arrives.
    rope.points = {{0, -20}, {50 - object.localPosition.x, -110}};
}

}  // namespace

void AddLevelRules(Object& root, GameController& game) {
    // The cannon stands 29 inside the right edge, but never beyond 141: an edge at 160 gives 131,
    // one at 200 gives 170 - 29 = 141. The edge is read once, so the camera must be set up before.
    game.cannonObject =
        root.AddChild(SideCannon, {std::min(GameCamera::worldCameraTopRight.x, 170.f) - 29, 40});

    game.wizardBalloonsObject = root.AddChild("wizard balloons", {-50, FLOOR_Y + 110});
    game.wizardBalloonsObject->SetActive(false);
    auto& own = game.wizardBalloonsObject->Add<WizardBalloons>();
    own.availableShapes = {SHAPE::VERT_LINE, SHAPE::HORIZ_LINE, SHAPE::Z, SHAPE::GAMMA,
                           SHAPE::LOOP,      SHAPE::DELTA,      SHAPE::V};
    // Makes the three slots exist, so they can be filled by index. Until then they hold the
    // default shape value.
    own.selectedShapes.resize(3);

    // Each pair holds the address of a handle in the game, so one body fills both fields, 64 left
    // and right of the middle.
    for (auto [shown, x] : {std::pair{&game.twoSpellsLeft, -64.f}, {&game.twoSpellsRight, 64.f}}) {
        *shown = AddPart(root, "", {x, FLOOR_Y + 36}, "Wizard", 4);
        // The glow is a child one step behind the picture, so switching the picture off hides
        // both.
        AddPart(**shown, "effect/glow", {0, 0}, "Wizard", 3).color = MAGIC;
        (*shown)->GetObject().SetActive(false);
    }
}

// Assigns each field anew, so the prefabs have to be filed before anything asks the registry for
// them.
void RegisterSpecialObjects(ObjectHelper& registry) {
    registry.bombTrapPrefab = [](Object& object) { Bomb(object, "prop/bomb", false); };
    registry.bombTrapVertPrefab = [](Object& object) { Bomb(object, "prop/bomb_vertical", true); };
    registry.spikePrefab = [](Object& object) {
        AddSpecial<Spike>(object, "spike", "prop/spike", 15);
    };
    registry.projectilePrefab = [](Object& object) {
        AddSpecial<Projectile>(object, "projectile", "prop/projectile", 14);
    };
    registry.explodingBarrelPrefab = Barrel;
    registry.chestPrefab = WingedChest;
    registry.gargoylePrefab = Gargoyle;
    // Barrel and chest break into the same pieces. The splinter is listed twice to get two of
    // them.
    registry.barrelParts = registry.chestParts =
        DebrisParts("chest", {"plank", "splinter", "splinter", "band"});
    registry.chestLockParts = DebrisParts("princess", {"lock", "shackle"});

    registry.princessPrefab = PrincessInChains;
    registry.lockPrefab = Padlock;
    registry.princessChainParts = DebrisParts("princess", {"link", "link", "link"});
    registry.princessParts = DebrisParts("princess", {"tiara", "bow", "shoe"});

    registry.fairyPrefab = [](Object& object) {
        AddSpecial<Fairy>(object, "fairy", "fairy/idle", 18);
        object.Add<FairyAnim>().genericAnim = Frames("fairy/idle");
    };
    registry.fairyFallingBottlePrefab = FairyBottle;

    registry.magicCarpetPrefab = Carpet;
    registry.wizardBalloonPrefab = OwnBalloon;
    registry.laneTorchlightPrefab = [](Object& object) {
        AddSprite(object, "prop/lane_light", "Effects", -10);
    };
    registry.cannonSpikeLeftPrefab = [](Object& object) {
        // Mirrored to match its flight, which goes left at -7.
        AddSprite(object, "balloon_part/spike", "Effects").flipX = true;
        object.localScale = Vec2(1.4f);
        object.Add<BalloonSpike>().velocityVector = {-7, 0};
    };
    registry.castleWallIndicatorPrefab = [](Object& object) {
        object.name = "wall_indicator";
        // Small enough to hang between the bell and a banner.
        AddPart(object, "icon/classic", {0, 0}, "HUD", 20).GetObject().localScale = Vec2(0.6f);
    };
}

}  // namespace rune
