/*
 * Animates the wizard's body and head, and turns touches into casting. A press starts the cast
 * clip, the head's nod and the sparkles together; at the clip's end a held press casts again, and
 * otherwise the sparkles stop and he goes idle. The head is an object of its own, set from the bob
 * tables during idle and spawn and moved by its own tween during a cast, so the tween has to be
 * stopped before the tables take over.
 */
#include "game/wizard/wizard_anim.h"

#include <algorithm>

#include "game/core/front_end.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/wizard/wizard.h"
#include "platform/core/time.h"
#include "platform/graphics/particle_system.h"
#include "platform/input/pointer.h"

namespace rune {
namespace {

constexpr float TIME_CASTING = 2.f / 15;
constexpr Vec2 MUZZLE{0, 50};

/// The head's height above the feet as an animation goes on.
constexpr float IDLE_BOB[]{19, 19, 23, 22, 21, 21};
constexpr int IDLE_BOB_FRAMES = 6;
constexpr float SPAWN_BOB[]{28, 43, 43, 53, 55, 55, 20, 31, 26, 27, 27};
constexpr int SPAWN_BOB_FRAMES = 5;

Vec2 HeadPosition(std::span<const float> bob, int step) {
    // Steps beyond the table keep its last height, so a clip may run longer than its table.
    return {0, bob[std::min<std::size_t>(step, bob.size() - 1)]};
}

}  // namespace

void WizardHead::StartCastingSpellHead() {
    // A held press casts again and again, and two nods at once would both move the head.
    seq.Kill();
    // One double step and five single ones make 7 * 2/15, about 0.93 seconds, and leave the head
    // at 20.
    seq = Tween::Sequence(*this).Append(Tween::LocalMoveY(*this, 20, 2 * TIME_CASTING));
    for (const float y : {21.f, 20.f, 22.f, 21.f, 20.f})
        seq.Append(Tween::LocalMoveY(*this, y, TIME_CASTING));
}

bool WizardGenericAnim::IsReviving() const {
    const ANIM_ID id = GetCurrentAnimId();
    return id == ANIM_ID::DIE || id == ANIM_ID::WIN || id == ANIM_ID::REVIVE;
}

void WizardGenericAnim::UpdateTime(float timeScale) {
    Time::scale = timeScale;
}

void WizardGenericAnim::SetAnim(ANIM_ID animId, bool setControlledElements) {
    AnimBase::SetAnim(animId, setControlledElements);
    // The head follows the clip's frame. Were the last clip's picture left up until the first
    // step, or the casting nod left running, the head would stand over the robe and the feet.
    if (GetCurrentAnimFrameCount() > 0) SetFirstAnimationSprite();
    if (head && (animId == ANIM_ID::IDLE || animId == ANIM_ID::SPAWN)) {
        head->StopCastingSpellHead();
        OnPostAnimate(animId);
    }
}

void WizardGenericAnim::RegisterAnimations() {
    Register(ANIM_ID::IDLE, idleAnim, 60, ONCE);
    Register(ANIM_ID::CAST, castAnim, 60, ONCE);
    Register(ANIM_ID::SPAWN, spawnAnim, 45, ONCE);
    Register(ANIM_ID::DIE, dieAnim, 15, ONCE);
    Register(ANIM_ID::REVIVE, reviveAnim, 30, ONCE);
    Register(ANIM_ID::WIN, winAnim, 15, ONCE);
    Register(ANIM_ID::SNAP, snapAnim, 30, ONCE);
    SetAnim(ANIM_ID::IDLE);
}

bool WizardGenericAnim::OnUpdate() {
    // A press is ignored during these clips, so it cannot cut them short.
    if (Pointer::WentDown() && !IsReviving() && !IsSnapping()) Cast();
    return false;
}

void WizardGenericAnim::Cast() {
    SetAndStartAnim(ANIM_ID::CAST);
    head->StartCastingSpellHead();
    particleSystemObject->Play();
}

void WizardGenericAnim::OnAnimationEnd(ANIM_ID animationId) {
    // Returning before the Stop keeps the sparkles going from one cast to the next.
    if (animationId == ANIM_ID::CAST && Pointer::IsHeld()) return Cast();
    particleSystemObject->Stop();
    // No clip follows these from here. After a jump from the cart, Wizard::Landed starts the idle
    // one.
    if (animationId == ANIM_ID::DIE || animationId == ANIM_ID::WIN || animationId == ANIM_ID::SPAWN)
        return;

    if (animationId == ANIM_ID::REVIVE) {
        FrontEnd::Get().ReviveCharacter();
        // The death clip hid the head, and the idle clip needs it back.
        Get<Wizard>()->EnableHead();
    }
    StartIdleAnim();
}

void WizardGenericAnim::OnPostAnimate(ANIM_ID animationId) {
    Vec2& position = head->GetObject().localPosition;
    // Frame 13 of idle is step 2, height 23. Frame 60 of spawn would be step 12, which is held at
    // the last entry, 27.
    if (animationId == ANIM_ID::IDLE)
        position = HeadPosition(IDLE_BOB, GetCurrentFrame() / IDLE_BOB_FRAMES);
    if (animationId == ANIM_ID::SPAWN)
        position = HeadPosition(SPAWN_BOB, GetCurrentFrame() / SPAWN_BOB_FRAMES);
}

void WizardHeadAnim::RegisterAnimations() {
    Register(ANIM_ID::IDLE, idleAnim, 60, LOOPED);
    Register(ANIM_ID::SHOOT, shootAnim, 10, ONCE);
    SetAnim(ANIM_ID::IDLE);
}

void WizardHeadAnim::OnPostAnimate(ANIM_ID animationId) {
    if (animationId != ANIM_ID::SHOOT || !JustReached(shootFrameIndex)) return;
    // The projectile belongs to the game controller's object and not to the head, so it does not
    // move along with him.
    Instantiate(Prefabs().gunHatProjectilePrefab, &GameController::instance->GetObject(),
                Position() + MUZZLE);
}

}  // namespace rune
