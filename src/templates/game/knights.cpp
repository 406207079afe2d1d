/*
 * Supplies the templates for the knights, the spy, the stolen coin and the debris knights leave
 * behind. Most knights go through AddKnight, which adds the sprite, the clips of a look, the
 * component with common measurements and a dormant frog form; the templates here then change only
 * what differs. A look is a folder name, so a new one needs its pictures under "knight/" and, for
 * debris, under "debris/". ComponentKnight is put together by hand because its purse is animated
 * as a separate part.
 */
#include "templates/game/knights.h"

#include "game/objects/carrier_knights.h"
#include "game/objects/heavy_knights.h"
#include "game/objects/regular_knight.h"
#include "game/objects/spy.h"
#include "game/objects/thief_knight.h"
#include "templates/registry.h"

namespace rune {
namespace {

using enum RegularKnight::REGULAR_KNIGHT_TYPE;

// The template keeps only the pointer to `look`, so pass a literal or something else that lives as
// long as the registry.
Template Regular(const char* look, RegularKnight::REGULAR_KNIGHT_TYPE type) {
    return [=](Object& object) {
        AddKnight<RegularKnight, RegularKnightAnim>(object, look).regularKnightType = type;
    };
}

void King(Object& object) {
    auto& king = AddKnight<KingKnight, KingKnightAnim>(object, "king");
    // Replaces the 20 and 23 set by AddKnight. In both cases the legs reach 3 beyond the radius.
    king.radius = 38;
    king.landingYOffsetForLegs = 41;
    // Dress fills only the clips that all knights share, so this one is added afterwards.
    object.Get<KingKnightAnim>()->sweatAnim = Frames("king/sweat", 4);
}

// The same pictures as a thrown coin, but drawn in the HUD layer, run on unscaled time and without
// a physical body.
void StolenCoin(Object& object) {
    AddSprite(object, "effect/coin", "HUD", 3);
    auto& anim = object.Add<ThiefCoinAnim>();
    anim.coinAnim = Frames("effect/coin", 4);
    anim.vanishAnim = Frames("effect/coin_vanish", 3);
    anim.ignoreTimescale = true;
    object.Add<ThiefCoin>();
}

void Creeper(Object& object) {
    auto& spy =
        AddSpecial<Spy>(object, "spy", "spy/idle", 2);  // Small, to pass under a low carpet.
    // AddSpecial sets the friction to 0, which has to be overridden after the call.
    spy.friction = 1;
    AddLoop(object, "spy/walk", 5);
}

// Gives every clip the same pictures, so the part has something to show in whichever state the
// knight is. Clips of its own can replace them later, as ComponentKnight does for the body.
RegularComponentKnightAnim& AddKnightPart(Object& object, std::string_view sprite, int order) {
    AddSprite(object, sprite);
    auto& anim = object.Add<RegularComponentKnightAnim>();
    anim.sortingOrderAddValue = order;
    anim.idleAnim = anim.fallingAnim = anim.landingAnim = anim.popAnim = anim.rageAnim =
        anim.electrifyAnim = Frames(sprite);
    return anim;
}

}  // namespace

void ComponentKnight(Object& object) {
    object.name = "knight";
    auto& body = AddKnightPart(object, "knight/plain/idle", 0);
    body.mainController = true;
    Dress(body, "plain");
    // Has to come after Dress, which fills these six clips with its own timings and would
    // overwrite the result.
    for (auto* frames : {&body.idleAnim, &body.fallingAnim, &body.landingAnim, &body.popAnim,
                         &body.rageAnim, &body.electrifyAnim}) {
        *frames = AnimBase::HelpersUpdateSpriteFrameRepeatCount(*frames, 1);
    }
    // The purse's order of 1 against the body's 0 puts it in front of him.
    body.controlledElements.emplace_back(
        AddKnightPart(object.AddChild("purse", {-4, -18}), "effect/coin", 1));

    // The same measurements as in AddKnight, which isn't used here; keep the two in step.
    auto& knight = object.Add<RegularComponentKnight>();
    knight.friction = 0;
    knight.radius = 20;
    knight.landingYOffsetForLegs = 23;
}

// The frog's clips sit on the same object as the knight's own, so they start disabled; otherwise
// two animations would drive one sprite.
void AddFrogForm(Enemy& knight) {
    auto& frog = knight.GetObject().Add<FrogAnim>();
    Dress(frog, "frog");
    frog.SetEnabled(false);
    knight.frogAnimController = frog;
}

void Dress(KnightAnim& anim, std::string_view look) {
    const std::string sheet = "knight/" + std::string(look) + "/";
    anim.idleAnim = Frames(sheet + "idle", 6);
    anim.popAnim = Frames(sheet + "pop", 6);
    anim.fallingAnim = Frames(sheet + "falling", 4);
    anim.rageAnim = Frames(sheet + "rage", 5);
    anim.electrifyAnim = Frames(sheet + "electrify", 4);
    // Timed so that he cheers on frame 22, with the sound.
    const std::span<const Sprite> landing = SpriteLibrary::Frames(sheet + "landing");
    // 5 + 9 + 8 = 22, so the fourth picture comes up on frame 22 and stays for 16. The sheet must
    // hold at least four pictures, as they are taken by index.
    anim.landingAnim = {{5, &landing[0]}, {9, &landing[1]}, {8, &landing[2]}, {16, &landing[3]}};
}

// Each look needs a picture for all five pieces.
std::vector<Template> KnightDebris(std::string_view look) {
    return DebrisParts("debris/" + std::string(look),
                       {"helmet", "weapon", "shield", "boot", "tunic"});
}

void RegisterKnights(ObjectHelper& registry) {
    registry.enemyRegularKnightPrefabs = {Regular("plain", TYPE1), Regular("raider", TYPE2),
                                          Regular("yeoman", TYPE3)};
    registry.regularKnight1Parts = KnightDebris("plain");
    registry.regularKnight2Parts = KnightDebris("raider");
    registry.regularKnight3Parts = KnightDebris("yeoman");

    registry.enemyGoldenKnightPrefab = [](Object& o) {
        AddKnight<GoldenKnight, GoldenKnightAnim>(o, "golden");
    };
    registry.enemyDarkKnightPrefab = [](Object& o) {
        AddKnight<DarkKnight, DarkKnightAnim>(o, "dark");
    };
    registry.enemyThiefKnightPrefab = [](Object& o) {
        AddKnight<ThiefKnight, ThiefKnightAnim>(o, "thief");
    };
    registry.enemyKingKnightPrefab = King;
    registry.goldenKnightParts = KnightDebris("golden");
    registry.darkKnightParts = KnightDebris("dark");
    registry.thiefKnightParts = KnightDebris("thief");
    registry.kingKnightParts = KnightDebris("king");
    registry.thiefCoinPrefab = StolenCoin;

    registry.enemyHostageKnight = [](Object& o) {
        // Much less than the usual 23, so his legs are taken to be closer to his middle.
        AddKnight<HostageKnight, RegularKnightAnim>(o, "hostage").landingYOffsetForLegs = 6;
    };
    // The sign starts without a picture, 30 below his middle.
    registry.enemyBellowsKnight = [](Object& o) {
        AddKnight<BellowsKnight, RegularKnightAnim>(o, "bellows").shapeSign =
            AddPart(o, "", {0, -30});
    };
    registry.enemyRainbowKnightPrefab = [](Object& o) {
        AddKnight<RainbowKnight, RegularKnightAnim>(o, "rainbow").colorBox =
            AddPart(o, "prop/color_box", {0, -14});
    };
    registry.enemySpawnerKnightPrefab = [](Object& o) {
        AddKnight<SpawnerKnight, RegularKnightAnim>(o, "spawner");
    };
    // Shares its look and type with the spawner above; only the flag tells them apart.
    registry.enemyContinuousSpawnerKnightPrefab = [](Object& o) {
        AddKnight<SpawnerKnight, RegularKnightAnim>(o, "spawner").isContinuousSpawner = true;
    };
    registry.enemySpyPrefab = Creeper;
}

}  // namespace rune
