/*
 * Holds a balloon on a spring above its carrier and takes it from inflating through popping to
 * removal. Init ties it to the carrier, and a matching rune goes through TryToPopBalloon to
 * PopBalloon, which marks it popped and starts a burst. The end of that animation, not the pop
 * itself, destroys the balloon. OnFrame sees only to looks: the blinking, the glow of the spell
 * and the rune over a tint. Spikes and fireballs leave the balloon, fly by themselves and strike
 * others through the game controller.
 */
#include "game/objects/balloon.h"

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/effects/effect_controller.h"
#include "game/objects/falling_object.h"
#include "game/spells/spell_controller.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/particle_system.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

/// A timed balloon hides its rune for the first part of each period, in frames.
constexpr unsigned BLINK_PERIOD = 120;
// Counted from 0 and included, so 61 frames are hidden and 59 show the rune.
constexpr unsigned LAST_HIDDEN_FRAME = 60;

constexpr float SHRAPNEL_SPEED = 75;
constexpr float SHRAPNEL_MARGIN = 50;
constexpr float BULLET_VELOCITY = 5;

/// The tint of each face; any other is white.
constexpr std::pair<BALLOON_SHAPE, Color> colorList[] = {
    {BALLOON_SHAPE::VERT_LINE, Color::Hex(0xf26cac)},
    {BALLOON_SHAPE::HORIZ_LINE, Color::Hex(0x2bbeb7)},
    {BALLOON_SHAPE::Z, Color::Hex(0xff4953)},
    {BALLOON_SHAPE::GAMMA, Color::Hex(0xffde30)},
    {BALLOON_SHAPE::LOOP, Color::Hex(0xbcac86)},
    {BALLOON_SHAPE::DELTA, Color::Hex(0x90e1ee)},
    {BALLOON_SHAPE::V, Color::Hex(0xffc15b)},
    {BALLOON_SHAPE::EIGHT, Color::Hex(0xd99afd)},
    {BALLOON_SHAPE::PURPLE_1, Color::Hex(0xd99afd)},
    {BALLOON_SHAPE::PURPLE_2, Color::Hex(0xd99afd)},
    {BALLOON_SHAPE::PURPLE_3, Color::Hex(0xd99afd)},
    {BALLOON_SHAPE::INV_THREE, Color::Hex(0x5fb030)},
    {BALLOON_SHAPE::S, Color::Hex(0xff6678)},
    {BALLOON_SHAPE::INDESTRUCTIBLE, Color::Hex(0xb7b7b7)},
    {BALLOON_SHAPE::COMPLICATED1, Color::Hex(0xff6578)},
    {BALLOON_SHAPE::COMPLICATED1_FLIPPED, Color::Hex(0xff6578)},
    {BALLOON_SHAPE::COMPLICATED2, Color::Hex(0xff6578)},
    {BALLOON_SHAPE::COMPLICATED2_FLIPPED, Color::Hex(0xff6578)},
    {BALLOON_SHAPE::COMPLICATED3, Color::Hex(0xff6578)},
};

}  // namespace

Color Balloon::ColorOf(BALLOON_SHAPE shape) {
    for (const auto& [face, color] : colorList) {
        if (face == shape) return color;
    }
    return WHITE;
}

void Balloon::OnCreated() {
    sr = Get<SpriteRenderer>();
    lr = Get<LineRenderer>();
    animController = Get<BalloonAnim>();
    radius = 18;
    friction = 0.85f;
}

void Balloon::Init(FallingObject& carrier, Vec2 startSpeed, Vec2 startGravity, float rope,
                   const BALLOON_DEF& def, bool spawn) {
    // Comes first, since the steps below read the shape, the type and the spikes from the members
    // that it fills.
    Adopt(&carrier, rope, def);
    speed = startSpeed;
    gravity = startGravity;
    // Gives multiples of 30 up to 870, which fall on four places in the period of 120: frame 31
    // starts at 30, frame 32 at 60.
    frameCounter = Time::FrameCount() % 30 * 30;  // So that timed balloons blink out of step.
    balloonHidden = type == BALLOON_TYPE::HIDDEN;

    if (spawn) {
        SpawnBalloon(shape, type);
    } else {
        sr->sprite = originalSprite = blank ? ObjectHelper::GetEmptyBallonShapeSprite(shape)
                                            : ObjectHelper::GetBallonShapeSprite(shape);
    }
    // For a carrier at order 10 the rope gets 8, the spikes 9 and the balloon 11, so rope and
    // spikes pass behind the carrier and the balloon in front.
    sr->order = carrier.objectSortingOrder + 1;
    lr->order = carrier.objectSortingOrder - 2;
    for (Object* spike : WantedSpikes()) {
        spike->SetActive(true);
        spike->Get<SpriteRenderer>()->order = sr->order - 2;
    }
    if (torchlightIndicator && GameController::currentLevelDefinition->torchlight) {
        torchlightIndicator->SetActive(true);
        // In front of its halo and of the dark, or its rune could not be read.
        auto& halo = *torchlightIndicator->Get<SpriteRenderer>();
        sr->SetLayer(halo.LayerName(), halo.order + 1);
    }
}

void Balloon::Adopt(FallingObject* carrier, float rope, const BALLOON_DEF& def) {
    attachedToObject = carrier;
    ropeLength = rope;
    type = def.type;
    shape = def.shape;
    spikedHoriz = def.spikedHoriz;
    spikedDiag = def.spikedDiag;
    timed = def.timed;
    indestructible = def.indestructible;
    blank = def.blank;
    inflatable = def.inflatable;
}

// The reverse of Adopt. A field added to one must be added to the other, in the order of
// BALLOON_DEF, or Copy loses it.
BALLOON_DEF Balloon::Definition() const {
    return {shape, type, spikedHoriz, spikedDiag, timed, indestructible, blank, inflatable};
}

// Serves both Init and ReleaseSpikes, so that the spikes let loose are the ones that were switched
// on. A template may lack some of them.
std::vector<Object*> Balloon::WantedSpikes() const {
    std::vector<Object*> spikes;
    for (Object* spike : {leftSpike, rightSpike}) {
        if (spike && spikedHoriz) spikes.push_back(spike);
    }
    for (Object* spike : {leftTopSpike, leftBottomSpike, rightTopSpike, rightBottomSpike}) {
        if (spike && spikedDiag) spikes.push_back(spike);
    }
    return spikes;
}

// The shape counts at once, but the finished face waits in the animator until
// BalloonAnim::OnAnimationEnd. The tint lasts as long.
void Balloon::SpawnBalloon(BALLOON_SHAPE newShape, BALLOON_TYPE newType) {
    shape = animController->shapeToSpawn = newShape;
    animController->typeToSpawn = newType;
    animController->SetAndStartAnim(ANIM_ID::SPAWN);
    sr->sprite = animController->GetAnimationSpriteAtIndexLooping(ANIM_ID::SPAWN, 0);
    sr->color = ColorOf(shape);
}

void Balloon::SetBalloonShapeAndSetSprite(BALLOON_SHAPE newShape) {
    shape = newShape;
    sr->sprite = originalSprite = ObjectHelper::GetBallonShapeSprite(shape);
}

// One unit of sideways stretch adds 0.5 to the speed here (1 * 0.5), against 5 for a plain balloon
// (50 * 0.1).
void Balloon::SetUpKingBalloon() {
    upForce = 1;
    damping = 0.5f;
    stiffness = {1, 1};
    friction = 0.5f;
}

void Balloon::Simulate(float dt) {
    // Points from the balloon to its place of rest, ropeLength above the carrier, so there must be
    // a carrier whenever this runs.
    const Vec2 stretch = attachedToObject->Position() + Vec2(0, ropeLength) - Position();
    // The pull is added per step and not scaled by dt, so a different step length would change how
    // stiff the rope is.
    speed = (speed + stretch * stiffness + Vec2(0, upForce)) * damping;
    PhysicsEntity::Simulate(dt);
    // Drawn after the move, or the rope would lag a step behind the balloon.
    UpdateRope();
}

void Balloon::UpdateRope() {
    lr->points = {Position() - Vec2(0, radius), attachedToObject->Position()};
}

bool Balloon::IsShowingFace() const {
    // A timed balloon counts as readable only while its own face is up, so it cannot be popped by
    // its rune during the question mark.
    return GameCamera::IsOnScreen(Position()) && type != BALLOON_TYPE::HIDDEN &&
           (!timed || sr->sprite == originalSprite);
}

BALLOON_SHAPE Balloon::PoppableShape() const {
    return IsShowingFace() && !balloonPopped && !balloonHidden ? shape : BALLOON_SHAPE::NONE;
}

bool Balloon::TryToPopBalloon(BALLOON_SHAPE drawn) {
    if (debug && IsShowingFace())
        Log("popping balloon with shape:{}({})", NameOf(drawn), static_cast<int>(drawn));
    if (drawn != PoppableShape()) return false;
    PopBalloon(false, true);
    return true;
}

void Balloon::PopBalloon(bool destroyIndestructible, bool releaseSpikes) {
    // A popped balloon stays around until its burst ends, and must not burst twice. What resists
    // popping is the INDESTRUCTIBLE shape; the flag of that name is not looked at here.
    if (balloonPopped || (shape == BALLOON_SHAPE::INDESTRUCTIBLE && !destroyIndestructible)) return;
    if (releaseSpikes) ReleaseSpikes();

    const bool exploding = SpellController::spellExplodingBalloons;
    if (particleSystemObject && !exploding) {
        particleSystemObject->startColor = WHITE;
        particleSystemObject->otherStartColor = ColorOf(shape);
        // The particles move out to the balloon's parent below to outlast it, so they have to
        // remove themselves.
        particleSystemObject->destroyWhenDone = true;
        particleSystemObject->Play();
        particleSystemObject->GetObject().SetParent(GetObject().Parent());
    }
    sr->color = ColorOf(shape);
    // Exploding takes both the spell and releaseSpikes. Without releaseSpikes a balloon bursts
    // plainly even during the spell, and throws no fireballs.
    animController->SetAndStartAnim(exploding && releaseSpikes ? ANIM_ID::EXPLODE : ANIM_ID::POP);
    animController->SetFirstAnimationSprite();
    if (exploding && releaseSpikes) SpawnExlodeBullets();

    lr->SetEnabled(false);
    // ShowRuneOverTint reads this flag, so it is set first and the rune goes at once.
    balloonPopped = true;
    ShowRuneOverTint();
    PlaySound("balloon_explosion");
}

void Balloon::ReleaseSpikes() {
    for (Object* spike : WantedSpikes()) {
        // Hung on the balloon's parent, because a spike left as a child would go when the balloon
        // does.
        spike->SetParent(GetObject().Parent());
        spike->Get<BalloonSpike>()->Release();
    }
}

void Balloon::SpawnExlodeBullets() {
    using enum ExplodeBullet::DIRECTION;
    PlaySound("fireball");
    for (const auto direction : {TOPRIGHT, TOPLEFT, BOTTOMRIGHT, BOTTOMLEFT}) {
        EffectController::instance->Create(Prefabs().explodeBulletPrefab, Position())
            .Get<ExplodeBullet>()
            ->Shoot(direction);
    }
}

void Balloon::DestroyBalloon() {
    if (attachedToObject) attachedToObject->DestroyBalloon(*this);
    DestroyObject();
}

// Takes over the definition, the rope and the motion. The sprite, the sorting order and the popped
// state are not carried over.
Balloon& Balloon::Copy() const {
    auto& copy =
        *Instantiate(Prefabs().balloonPrefab, GetObject().Parent(), Position()).Get<Balloon>();
    copy.Adopt(attachedToObject, ropeLength, Definition());
    copy.speed = speed;
    copy.gravity = gravity;
    return copy;
}

Balloon& Balloon::CopyAndAttach() const {
    Balloon& copy = Copy();
    attachedToObject->AddBalloon(copy);
    return copy;
}

void Balloon::OnFrame() {
    ++frameCounter;
    if (SpellController::spellExplodingBalloons) {
        // Swings between 0.75 and 1, with a full pulse about every 0.45 seconds (pi / 7).
        const float glow = 1 - std::abs(std::sin(7 * Time::SinceSceneLoad()) * 0.25f);
        sr->color = {glow, glow, glow};
    }
    // Once popped, the sprite belongs to the burst animation and must not be overwritten.
    if (timed && !balloonPopped) {
        const bool hidden = frameCounter % BLINK_PERIOD <= LAST_HIDDEN_FRAME;
        sr->sprite = hidden ? ObjectHelper::GetBallonShapeSprite(BALLOON_SHAPE::QUESTIONMARK)
                            : originalSprite;
    }
    // Comes last, as it goes by the sprite and the tint set above.
    ShowRuneOverTint();
}

// A tint darkens the white of the rune too, and the rune must read as well as ever.
void Balloon::ShowRuneOverTint() {
    if (!runeOverlay) return;
    const Sprite* questionMark = ObjectHelper::GetBallonShapeSprite(BALLOON_SHAPE::QUESTIONMARK);
    // Sprites of the inflating and bursting animations match neither case, so no rune is laid over
    // them. A blank balloon has no rune to show except the question mark.
    const BALLOON_SHAPE face = sr->sprite == questionMark ? BALLOON_SHAPE::QUESTIONMARK
                               : sr->sprite == originalSprite && !blank ? shape
                                                                        : BALLOON_SHAPE::NONE;
    const bool shown = face != BALLOON_SHAPE::NONE && !balloonPopped && sr->color != WHITE;
    runeOverlay->GetObject().SetActive(shown);
    if (!shown) return;
    runeOverlay->sprite = ObjectHelper::GetBalloonRuneSprite(face);
    runeOverlay->SetLayer(sr->LayerName(), sr->order);
}

void BalloonAnim::RegisterAnimations() {
    Register(ANIM_ID::POP, popAnim, 60, ONCE);
    Register(ANIM_ID::SPAWN, spawnAnim, 60, ONCE);
    Register(ANIM_ID::EXPLODE, explodeAnim, 60, ONCE);
    StopCurrentAnim();
}

void BalloonAnim::OnAnimationEnd(ANIM_ID animationId) {
    auto& balloon = *Get<Balloon>();
    // POP and EXPLODE both end in removal. Only SPAWN leaves a balloon behind, which now gets the
    // face and type held since SpawnBalloon.
    if (animationId != ANIM_ID::SPAWN) return balloon.DestroyBalloon();
    StopCurrentAnim();
    balloon.SetBalloonShapeAndSetSprite(shapeToSpawn);
    balloon.SetBalloonType(typeToSpawn);
    SetSpriteColor(WHITE);
}

void BalloonShrapnel::OnFrame() {
    if (!flying) return;
    GetObject().Translate(velocityVector * Time::Delta() * SHRAPNEL_SPEED);
    // Returns before Strike, so a piece on its way out hits nothing more.
    if (GameCamera::IsFarOffScreen(Position(), SHRAPNEL_MARGIN)) return DestroyObject();
    Strike();
}

void BalloonSpike::Strike() {
    GameController::instance->DestroyBalloonsAround(Position(), REACH);
}

void ExplodeBullet::Shoot(DIRECTION dir) {
    const Vec2 heading{dir == DIRECTION::TOPRIGHT || dir == DIRECTION::BOTTOMRIGHT ? 1 : -1,
                       dir == DIRECTION::TOPRIGHT || dir == DIRECTION::TOPLEFT ? 1 : -1};
    // With SHRAPNEL_SPEED this makes 5 * 75 = 375 units a second along each axis.
    velocityVector = heading * BULLET_VELOCITY;
    // BOTTOMLEFT has heading (-1, -1) and keeps the scale as it is, while TOPRIGHT has (1, 1) and
    // is flipped on both axes.
    GetObject().localScale *= -heading;
    Release();
}

void ExplodeBullet::Strike() {
    if (GameController::instance->ExplodeBalloonsAround(Position(), REACH)) DestroyObject();
}

}  // namespace rune
