/*
 * Takes a princess from her fall to her rescue or loss. Chained, she follows her knight until
 * drawn runes have broken all her locks, then parachutes down, lands and runs off to the right.
 * With no knight at the start she is `freefalling` and has to be caught by the carpet. Once
 * caught, knightAttachedTo refers to the carpet, so landedOnMagicCarpet must be read along with
 * it.
 */
#include "game/objects/princess.h"

#include <utility>

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/effects/effect_controller.h"
#include "game/objects/magic_carpet_catcher.h"
#include "platform/physics/collider.h"
#include "recognition/shape_recognition.h"

namespace rune {
namespace {

constexpr std::array<Vec2, 3> lockOffsets{{{-15, -10}, {15, -10}, {0, -20}}};
constexpr float LOCK_DEBRIS_SCALE = 0.5f;
constexpr Vec2 PARACHUTE_DRIFT{0, -100};
constexpr Vec2 RUNNING_OFF{200, 0};
constexpr float GONE_BEYOND_EDGE = 100;
/// From her origin down to her feet.
constexpr float CHAINED_HEIGHT = 34, FREE_HEIGHT = 41;
constexpr float STANDING_Y = -204, DEBRIS_Y = -215;
/// Her place above the carpet, and how she gets there.
constexpr Vec2 PRINCESS_OFFSET{0, 21};
constexpr float SETTLE_PACE = 0.2f, SETTLED_WITHIN = 3;
constexpr int VANISHED_FRAME = 2;

}  // namespace

// Each lock takes three orders in a row: from 101, the bottom is 101, the body 102 and the rune
// 103, so the rune is on top.
void Lock::SetSortingOrder(int order) {
    bottomObject->Get<SpriteRenderer>()->order = order;
    Get<SpriteRenderer>()->order = order + 1;
    shapeSpriteRenderer->order = order + 2;
}

void PrincessAnim::RegisterAnimations() {
    Register(ANIM_ID::FALLING_CHAINED, fallingChainedAnim, 20, LOOPED);
    Register(ANIM_ID::OPEN, openPoofAnim, 10, ONCE);
    Register(ANIM_ID::FALLING, fallingAnim, 10, LOOPED);
    Register(ANIM_ID::LANDING, landingAnim, 20, ONCE);
    Register(ANIM_ID::RUNNING, runningAnim, 20, LOOPED);
    Register(ANIM_ID::WAVING, wavingAnim, 20, LOOPED);
    SetAnim(ANIM_ID::FALLING_CHAINED);
}

void PrincessAnim::OnAnimationEnd(ANIM_ID animationId) {
    auto& princess = *Get<Princess>();
    if (animationId == ANIM_ID::OPEN) {
        SetAnim(ANIM_ID::FALLING);
    } else if (princess.landedOnMagicCarpet) {
        SetAnim(ANIM_ID::WAVING);
    } else if (!princess.freefalling) {
        SetAnim(ANIM_ID::RUNNING);
        princess.PrincessLanded();
    }
}

void PrincessPuffAnim::RegisterAnimations() {
    Register(ANIM_ID::VANISH, puffAnim, 20, ONCE);
    SetAnim(ANIM_ID::VANISH);
    // The puff is chosen but held still until MakeDisappear starts it.
    StopCurrentAnim();
}

void PrincessPuffAnim::OnAnimationEnd(ANIM_ID) {
    princess->DestroyAndCleanUp();
}

void PrincessPuffAnim::OnPostAnimate(ANIM_ID) {
    // She vanishes behind the puff while it is still playing; she is destroyed only when it ends.
    if (JustReached(VANISHED_FRAME)) princess->Get<SpriteRenderer>()->SetEnabled(false);
}

void Princess::SetupBalloonsWithInfo(const Level::SpawnElement& info, int) {
    objectLane = info.lane;
    SetShapes(info.secondBalloonsDefs);
    SetupLocks(objectSortingOrder + 1);
}

void Princess::SetShapes(std::span<const BALLOON_DEF> defs) {
    for (const BALLOON_DEF& def : defs) {
        // SetupLocks uses the same index for lockOffsets, so there can be no more shapes than
        // offsets. Of five definitions, the first three count.
        if (balloonShapes.size() < lockOffsets.size()) balloonShapes.push_back(def.shape);
    }
}

void Princess::SetupLocks(int sortingOrder) {
    for (std::size_t i = 0; i < balloonShapes.size(); ++i) {
        auto& lock = *GetObject().AddChild(Prefabs().lockPrefab, lockOffsets[i]).Get<Lock>();
        lock.shape = balloonShapes[i];
        lock.shapeSpriteRenderer->sprite = ObjectHelper::GetChestShapeSprite(lock.shape);
        lock.SetSortingOrder(sortingOrder);
        lockObjects.emplace_back(lock);
    }
}

std::vector<BALLOON_SHAPE> Princess::ShownRunes() const {
    std::vector<BALLOON_SHAPE> runes;
    for (const Lock* lock : lockObjects) {
        if (GameCamera::IsOnScreen(lock->Position())) runes.push_back(lock->shape);
    }
    return runes;
}

void Princess::AddRuneAreas(std::vector<Rect>& areas) const {
    SpecialObject::AddRuneAreas(areas);
    for (const Lock* lock : lockObjects) AddArea(areas, lock->shapeSpriteRenderer);
}

// One drawing breaks every lock with its rune: of locks A, B, A, drawing A leaves only B, and
// drawing B then frees her. The result stays 0, so locks do not count as popped balloons.
int Princess::ProcessShapeDrawn(SHAPE shape) {
    const BALLOON_SHAPE drawn = ShapeRecognition::GetBalloonShapeFromShape(shape);
    const auto broken = std::erase_if(lockObjects, [&](Lock* lock) {
        if (lock->shape != drawn) return false;
        Break(*lock);
        EffectController::instance->EmitPrincessChainParts(Position(), 0);
        return true;
    });
    // Without the test of `broken`, a princess who has no locks left would open her parachute
    // again at each drawing.
    if (broken > 0 && lockObjects.empty()) {
        RemoveAttachement();
        SetParachuteOn(false);
    }
    return 0;
}

void Princess::Break(Lock& lock) {
    EffectController::instance->EmitLockParts(lock.Position(), LOCK_DEBRIS_SCALE);
    lock.DestroyObject();
}

void Princess::SetParachuteOn(bool free) {
    // When `free` is true she keeps the speed and gravity that she already has.
    if (!free) speed = gravity = PARACHUTE_DRIFT;
    parachuted = true;
    Get<PrincessAnim>()->SetAndStartAnim(ANIM_ID::OPEN);
}

void Princess::OnStarted() {
    SpecialObject::OnStarted();
    // Her knight must be attached before this runs, or she is taken for a freefalling one.
    freefalling = !knightAttachedTo;
    if (freefalling) SetParachuteOn(true);
}

void Princess::OnPhysicsStep() {
    if (!knightAttachedTo) return SpecialObject::OnPhysicsStep();
    // In the step as well as in the frame, so that she is drawn as smoothly as he is.
    if (!landedOnMagicCarpet) SetPosition(knightAttachedTo->Position());
}

void Princess::OnFrame() {
    if (knightAttachedTo) return landedOnMagicCarpet ? SettleOnCarpet() : FollowKnight();
    // Measured at her feet, 41 below her origin. `landed` keeps the landing from being repeated on
    // later frames.
    if (!landed && Position().y - FREE_HEIGHT < FLOOR_Y) ReachFloor();
    if (freefalling && !landed) TryToBeCaught();
    // The right edge is enough, since RUNNING_OFF points that way.
    if (Position().x > GameCamera::worldCameraTopRight.x + GONE_BEYOND_EDGE) DestroyAndCleanUp();
}

void Princess::FollowKnight() {
    SetPosition(knightAttachedTo->Position());
    if (Position().y - CHAINED_HEIGHT >= FLOOR_Y) return;
    EffectController::instance->EmitKnightParts(RegularKnight::REGULAR_KNIGHT_TYPE::TYPE1,
                                                {Position().x, DEBRIS_Y});
    DestroyAndCleanUp();
}

// Under a parachute she lands on her feet, but that is still fatal to the wizard if she was
// freefalling and should have been caught. Without one she is lost and the game fails.
void Princess::ReachFloor() {
    if (parachuted) {
        if (freefalling) GameController::KillWizard();
        Land();
        // Land has stopped her by now, so no speed or gravity works against this tween.
        Tween::MoveY(*this, STANDING_Y, 0.2f);
        return;
    }
    EffectController::instance->EmitPrincessParts({Position().x, DEBRIS_Y}, 0);
    DestroyAndCleanUp();
    GameController::KillWizard(GameController::FAILED);
}

void Princess::Land() {
    landed = true;
    speed = gravity = {0, 0};
    Get<PrincessAnim>()->SetAndStartAnim(ANIM_ID::LANDING);
}

void Princess::PrincessLanded() {
    // Called when the landing animation ends. The sideways gravity speeds her up from the
    // standstill that Land left.
    gravity = RUNNING_OFF;
}

void Princess::TryToBeCaught() {
    MagicCarpetCatcher* catcher = GameController::magicCarpetCatcher;
    if (!catcher || !Get<Collider>()->Bounds().Overlaps(catcher->Get<Collider>()->Bounds())) return;
    Land();
    AttachToKnight(*catcher);
    // Without this flag, OnFrame would send her to FollowKnight, which would snap her onto the
    // carpet's origin.
    landedOnMagicCarpet = true;
    DestroyLocks();
}

void Princess::DestroyLocks() {
    // The list is emptied before any lock is destroyed, so it does not hold on to broken ones.
    for (Lock* lock : std::exchange(lockObjects, {})) Break(*lock);
}

void Princess::SettleOnCarpet() {
    if (attachedToCarpet) return;
    const Vec2 rest = knightAttachedTo->Position() + PRINCESS_OFFSET - Position();
    // Covers a fifth of the remaining way on each frame: 30 away moves 6 and leaves 24. Such steps
    // keep shrinking and would not arrive, so within 3 she is simply put in place, after 11 frames
    // if the carpet is still.
    if (Length(rest) >= SETTLED_WITHIN) return GetObject().Translate(rest * SETTLE_PACE);

    attachedToCarpet = true;
    // As a child of the carpet she moves with it, and attachedToCarpet keeps this and the timer
    // from running again.
    GetObject().SetParent(knightAttachedTo);
    GetObject().localPosition = PRINCESS_OFFSET - Vec2(0, 1);
    Tween::After(*this, 1, [this] { MakeDisappear(); });
}

void Princess::MakeDisappear() {
    puffAnimController->SetAndStartAnim(ANIM_ID::VANISH);
    puffAnimController->SetFirstAnimationSprite();
}

}  // namespace rune
