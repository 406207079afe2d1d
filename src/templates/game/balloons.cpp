/*
 * Fills the registry's balloon entries: templates that turn an empty object into a balloon, and
 * tables that pair each shape with its pictures. A round balloon is put together in one pass:
 * sprite, rope, clips, then the balloon component, which is handed the spikes, shreds and overlays
 * made after it. Those spikes and overlays start switched off. The main sprite stays empty, since
 * the pictures that differ by shape go into the registry's tables.
 */
#include "game/objects/balloon.h"
#include "game/objects/combo_balloon.h"
#include "platform/graphics/line_renderer.h"
#include "templates/kit.h"
#include "templates/registry.h"

namespace rune {
namespace {

constexpr float SPIKE_VELOCITY = 5;

// Ends in a slash, so callers append the bare picture name, such as "face" or "rune".
std::string SheetOf(BALLOON_SHAPE shape) {
    return "balloon/" + Lowercase(NameOf(shape)) + "/";
}

// The one angle sets where the spike sits, how it is turned and which way it flies, so the three
// can't disagree.
Object& AddSpike(Object& balloon, float degrees, float reach) {
    Object& spike = AddPart(balloon, "balloon_part/spike", Direction(degrees) * reach);
    spike.localRotation = degrees;
    spike.Add<BalloonSpike>().velocityVector = Direction(degrees) * SPIKE_VELOCITY;
    spike.SetActive(false);
    return spike;
}

ParticleSystem& AddShreds(Object& balloon) {
    auto& shreds = balloon.AddChild("shreds").Add<ParticleSystem>();
    shreds.sprites = SpriteLibrary::Frames("balloon_part/shred");
    shreds.SetLayer("Effects");
    shreds.burst = 9;
    shreds.area = {14, 14};
    shreds.speed = {90, 200};
    shreds.scale = {0.6f, 1.1f};
    shreds.rotation = {0, 360};
    shreds.spin = {-500, 500};
    shreds.gravity = {0, -300};
    shreds.drag = 4;
    // Like the clips of the balloon, the shreds run on unscaled time, so a pop still bursts when
    // time has stopped.
    shreds.unscaled = true;
    return shreds;
}

// `Kind` must derive from Balloon, because the parts are handed over through a Balloon reference.
// `spikeReach` is the distance of the spikes from the middle.
template <class Kind>
void RoundBalloon(Object& object, float spikeReach) {
    object.name = "balloon";
    AddSprite(object, "");
    object.Add<LineRenderer>().pens = ROPE_PENS;

    auto& anim = object.Add<BalloonAnim>();
    anim.popAnim = Frames("balloon_part/pop", 2);
    anim.spawnAnim = Frames("balloon_part/spawn", 2);
    anim.explodeAnim = Frames("balloon_part/explode", 2);
    anim.ignoreTimescale = true;  // A fatal landing pops balloons just as time stops.

    Balloon& balloon = object.Add<Kind>();
    balloon.particleSystemObject = AddShreds(object);
    // The angles run counterclockwise from the right in steps of 45, leaving out 90 and 270: no
    // spike points straight up or down.
    balloon.rightSpike = AddSpike(object, 0, spikeReach);
    balloon.rightTopSpike = AddSpike(object, 45, spikeReach);
    balloon.leftTopSpike = AddSpike(object, 135, spikeReach);
    balloon.leftSpike = AddSpike(object, 180, spikeReach);
    balloon.leftBottomSpike = AddSpike(object, 225, spikeReach);
    balloon.rightBottomSpike = AddSpike(object, 315, spikeReach);
    balloon.torchlightIndicator =
        AddPart(object, "balloon_part/torchlight", {0, 0}, "Effects").GetObject();
    balloon.torchlightIndicator->SetActive(false);
    balloon.runeOverlay = AddPart(object, "", {0, 0});
    balloon.runeOverlay->GetObject().SetActive(false);
}

void Sausage(Object& object) {
    object.name = "balloon";
    AddSprite(object, "balloon_part/sausage").fit = SpriteRenderer::Fit::Stretch;
    object.Add<LineRenderer>().pens = ROPE_PENS;
    auto& sausage = object.Add<ComboBalloon>();
    // LAST is the bound and not a shape. The cast relies on the shapes being numbered from 0
    // without gaps.
    for (int i = 0; i < static_cast<int>(BALLOON_SHAPE::LAST); ++i) {
        const auto shape = static_cast<BALLOON_SHAPE>(i);
        sausage.shapesToSprites.push_back({shape, Art(SheetOf(shape) + "rune")});
    }
}

}  // namespace

void RegisterBalloons(ObjectHelper& registry) {
    registry.balloonPrefab = [](Object& object) { RoundBalloon<Balloon>(object, 24); };
    registry.bigBalloonPrefab = [](Object& object) { RoundBalloon<BigBalloon>(object, 32); };
    registry.comboBalloonPrefab = Sausage;
    registry.balloonShapePrefab = [](Object& object) {
        AddSprite(object, "");
        object.localScale = Vec2(1.1f);
    };
    registry.balloonPopEffectPrefab = OneShot<BalloonPopAnim>("balloon_part/pop", 2);

    // A new shape placed before LAST is picked up here and in Sausage, so its folder needs "face",
    // "blank", "sign", "overlay" and "rune".
    for (int i = 0; i < static_cast<int>(BALLOON_SHAPE::LAST); ++i) {
        const auto shape = static_cast<BALLOON_SHAPE>(i);
        const std::string sheet = SheetOf(shape);
        registry.balloonSprites.push_back({shape, Art(sheet + "face")});
        registry.emptyBalloonSprites.push_back({shape, Art(sheet + "blank")});
        registry.chestBalloonSprites.push_back({shape, Art(sheet + "sign")});
        registry.balloonRuneSprites.push_back({shape, Art(sheet + "overlay")});
    }
}

}  // namespace rune
