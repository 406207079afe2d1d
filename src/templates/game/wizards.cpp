/*
 * Builds the wizard in each costume, the horse and cart that runs in a game, and the dust it
 * leaves. A costume is a folder of art: CostumeSheet turns the enumerator into a path prefix, and
 * the other functions append picture names to it. RegisterWizards stores one template per costume
 * in the registry. Running such a template calls Costume, which puts the body, head and sparkles
 * on the object and links them through WizardGenericAnim.
 */
#include "game/core/physics_entity.h"
#include "game/wizard/horse_and_cart.h"
#include "game/wizard/wizard.h"
#include "game/wizard/wizard_anim.h"
#include "platform/graphics/atlas_hold.h"
#include "templates/game/parts.h"
#include "templates/kit.h"
#include "templates/registry.h"

namespace rune {
namespace {

/// Null for a head that can shoot.
GenericAnim* AddIdleOnlyHeadAnim(Object& head, WIZARD costume) {
    // Each costume listed here has a head animation class of its own, which takes a single looping
    // list. A costume that is not listed falls to the default, and AddHead then loads "head_shoot"
    // pictures for it.
    switch (costume) {
        case WIZARD::CAT_LADY: return &head.Add<WizardCatLadyHeadAnim>();
        case WIZARD::DRUMLOCK: return &head.Add<WizardDrumlockHeadAnim>();
        case WIZARD::MAGICIAN: return &head.Add<WizardMagicianHeadAnim>();
        case WIZARD::MEDUSA: return &head.Add<WizardMedusaHeadAnim>();
        case WIZARD::SKULL: return &head.Add<WizardSkullHeadAnim>();
        case WIZARD::WARLOCK: return &head.Add<WizardWarlockHeadAnim>();
        default: return nullptr;
    }
}

WizardHead& AddHead(Object& body, WIZARD costume) {
    const std::string sheet = CostumeSheet(costume);
    // Order 1 draws the head over the body, which Costume adds on the same layer with order 0.
    Object& head = AddPart(body, sheet + "head_idle", {0, 20}, "Wizard", 1);
    if (GenericAnim* idleOnly = AddIdleOnlyHeadAnim(head, costume)) {
        idleOnly->genericAnim = BlinkingHead(costume);
    } else {
        auto& anim = head.Add<WizardHeadAnim>();
        anim.idleAnim = BlinkingHead(costume);
        anim.shootAnim = Frames(sheet + "head_shoot");
        anim.shootFrameIndex = 2;
    }
    return head.Add<WizardHead>();
}

void Costume(Object& object, WIZARD costume) {
    const std::string sheet = CostumeSheet(costume);
    object.name = "wizard";
    // The atlas name is read from the page that the idle sprite lies on, so the hold follows the
    // art wherever it is packed. The same expression gives the body its renderer.
    object.Add<AtlasHold>().atlases = {
        AddSprite(object, sheet + "idle", "Wizard").sprite->page->atlas};

    auto& anim = object.Add<WizardGenericAnim>();
    anim.ignoreTimescale = true;  // He dies, and is revived, while the game stands still.
    // The second argument is how long each picture is held: an idle picture stays three times as
    // long as one of "die".
    anim.idleAnim = Frames(sheet + "idle", 6);
    anim.castAnim = Frames(sheet + "cast", 4);
    anim.spawnAnim = Frames(sheet + "spawn", 5);
    anim.snapAnim = Frames(sheet + "snap", 3);
    anim.dieAnim = Frames(sheet + "die", 2);
    anim.reviveAnim = Frames(sheet + "revive", 5);
    anim.winAnim = Frames(sheet + "win", 2);
    anim.head = AddHead(object, costume);

    // Order 2 puts the sparkles in front of both body and head. They run unscaled for the same
    // reason as the animation above.
    auto& sparkles = AddSparkles(object.AddChild("sparkles", {38, 42}), "Wizard", 2);
    sparkles.rate = 22;
    sparkles.area = {10, 10};
    sparkles.unscaled = true;
    anim.particleSystemObject = sparkles;
    object.Add<Wizard>();
}

// Sprite and velocity are captured by value, because the template runs long after RegisterWizards
// has returned.
Template Dust(const std::string& sprite, Vec2 velocity) {
    return [=](Object& object) {
        AddSprite(object, sprite, "HorseAndCart", 9);
        auto& motion = object.Add<SuperSimplePhysics>();
        motion.velocity = velocity;
        // Points against the flight, so the dust slows down: a velocity of {-70, 40} gives {1.75,
        // -1}.
        motion.acceleration = -velocity / 40.f;
        // The end of the shrinking is also what removes the object. Without the callback,
        // invisible puffs would pile up.
        Tween::Scale(object, 0, 0.4f).SetEase(Ease::InQuad).OnComplete([&object] {
            object.Destroy();
        });
    };
}

}  // namespace

// The trailing slash is part of the result, since callers append bare names: CAT_LADY with "idle"
// becomes "wizard/cat_lady/idle".
std::string CostumeSheet(WIZARD costume) {
    return "wizard/" + Lowercase(NameOf(costume)) + "/";
}

// RANDOM has no art and no registered template, so a player who chose it is shown as the classic
// wizard.
WIZARD ShownCostume() {
    const WIZARD chosen = SaveData::GetSelectedWizard();
    return chosen == WIZARD::RANDOM ? WIZARD::CLASSIC : chosen;
}

// Repeats the idle round four times and swaps the first entry of the last round for the closed
// eyes. With 4 entries a round the result has 16, and the blink is at index 12. The round must not
// be empty, because front() is called on it.
AnimBase::Entries BlinkingHead(WIZARD costume) {
    const AnimBase::Entries round = Frames(CostumeSheet(costume) + "head_idle", 6);
    AnimBase::Entries blink = round;
    blink.front().sprite = Art(CostumeSheet(costume) + "head_blink");
    return round + round + round + blink;
}

void HorseAndCart(Object& object) {
    object.name = "horse and cart";
    object.localPosition = {-400, -217};
    object.Add<AtlasHold>().atlases = {"cart"};
    auto& controller = object.Add<InGameHorseAndCartController>();
    // The sprite name serves twice: as the first picture of the new child and as the list that it
    // loops.
    const auto looping = [](Object& parent, std::string_view sprite, Vec2 position, int order,
                            int hold) -> Object& {
        Object& part = AddPart(parent, sprite, position, "HorseAndCart", order);
        AddLoop(part, sprite, hold);
        return part;
    };

    Object& cart = AddPart(object, "cart/cart", {-36, 3}, "HorseAndCart", 3);
    controller.cartObject = cart;
    // The wheel is a child of the cart and so moves with it. Its order 4 lies between the cart at
    // 3 and the horse at 5.
    controller.cartWheel = looping(cart, "cart/wheel", {0, 0}, 4, 2).Get<GenericAnim>();

    auto& horse = AddPart(object, "cart/horse_braking", {22, -8}, "HorseAndCart", 5)
                      .GetObject()
                      .Add<InGameHorseAnim>();
    horse.brakingAnim = Frames("cart/horse_braking", 9);
    horse.wobbleAnim = Frames("cart/horse_wobble", 3);
    horse.reverseAnim = Frames("cart/horse_reverse", 3);
    controller.horseAnim = horse;

    Object& whirl = AddPart(object, "cart/spin_slow", {22, 0}, "HorseAndCart", 6);
    // The template starts out braking: the whirl and the spinning effect are off, while the horse
    // shows its braking picture and the braking effect is on.
    whirl.SetActive(false);
    controller.wheelAnim = whirl.Add<InGameCartWheelAnim>();
    controller.wheelAnim->slowAnim = Frames("cart/spin_slow", 2);
    controller.wheelAnim->fastAnim = Frames("cart/spin_fast");

    controller.brakingEffect = looping(object, "cart/braking", {40, -8}, 7, 4);
    controller.spinningEffect = looping(object, "cart/spinning", {10, -8}, 7, 4);
    controller.spinningEffect->SetActive(false);
}

void RegisterWizards(ObjectHelper& registry) {
    // Counts up to RANDOM, so the enumerators with art must run from 0 without gaps and stand
    // before it. One placed after RANDOM would get no template.
    for (int i = 0; i < static_cast<int>(WIZARD::RANDOM); ++i) {
        const auto costume = static_cast<WIZARD>(i);
        const std::string name = Lowercase(NameOf(costume));
        // The same lowercase name goes into the table and into the resource key, so that the one
        // leads to the other.
        registry.wizardEnumToName.push_back({costume, name});
        registry.resources["wizards/" + name] = [costume](Object& object) {
            Costume(object, costume);
        };
    }
    // All three live for 0.4 seconds, so the faster ones fly farther.
    registry.cartParticlePrefabs = {Dust("cart/dust_puff", {-70, 40}),
                                    Dust("cart/dust_wisp", {-110, 70}),
                                    Dust("cart/dust_pebble", {-150, 90})};
}

}  // namespace rune
