/*
 * Two objects here carry a spell to the player. A vial shows one balloon at a time from a list of
 * shapes, and popping the last releases a ball of light with the spell. A floating bubble crosses
 * the screen and casts its spell as soon as its rune is drawn. A dragon's hit sets off the same
 * ending as the player's success in both cases.
 */
#include "game/objects/spell_carriers.h"

#include "game/core/game_camera.h"
#include "game/core/object_helper.h"
#include "game/effects/effect_controller.h"
#include "game/objects/balloon.h"
#include "game/spells/spell_book.h"
#include "game/spells/spell_controller.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "player/sound_manager.h"
#include "recognition/util.h"

namespace rune {
namespace {

constexpr int VIAL_BALLOONS = 5;
constexpr int VIAL_ROPE = 50;
constexpr int VIAL_BALLOON_ORDER = 200;
constexpr float NEXT_BALLOON_SECONDS = 0.15f;

constexpr float BUBBLE_PULL = 40, BUBBLE_BOB = 50, BUBBLE_HEIGHT_SPREAD = 30;

}  // namespace

void Vial::OnStarted() {
    // The shapes must be picked before the first balloon is made, because SpawnNewBalloon reads
    // the front of the list.
    selectedShapes = PickEverydayShapes(VIAL_BALLOONS);
    for (const BALLOON_SHAPE shape : selectedShapes) Log("selected shape:{}", NameOf(shape));
    SpawnNewBalloon();
    HangingObject::OnStarted();
}

int Vial::PopBalloonsWithShape(BALLOON_SHAPE shape) {
    // Only the front shape counts, since the later ones have no balloon yet. The empty check also
    // keeps front() from being called on an empty list.
    if (selectedShapes.empty() || shape != selectedShapes.front()) return 0;
    if (HangingObject::PopBalloonsWithShape(shape) == 0) return 0;
    // Reached only when a balloon has really popped, so the list and the balloon on show stay in
    // step.
    selectedShapes.erase(selectedShapes.begin());
    if (selectedShapes.empty()) {
        SpawnBallOfLightAndDisappear();
    } else {
        // Unscaled, so the next balloon comes after 0.15 seconds even if the game's time is slowed
        // or stopped.
        tween = Tween::After(*this, NEXT_BALLOON_SECONDS, [this] { SpawnNewBalloon(); }).Unscaled();
    }
    return 0;
}

void Vial::SpawnNewBalloon() {
    if (GetObject().IsDoomed()) return;  // Or the balloon would be left behind.
    AddBalloon({0, VIAL_ROPE}, speed, gravity, VIAL_ROPE, BALLOON_TYPE::NORMAL,
               selectedShapes.front(), true);
    // Layer and order are set again for each balloon, as each is newly made.
    SetAllBallooonLayer("Wizard");
    SetAllBallooonSortingOrder(VIAL_BALLOON_ORDER);
}

void Vial::SpawnBallOfLightAndDisappear() {
    Util::HapticLow();
    PlaySound("vial_chime");
    // The position and the spell are handed over before the vial destroys itself.
    BallOfLight::Release(payloadSpell, Position());
    EffectController::instance->EmitFrogShiftPuff(Position() + Vec2(0, -10), 0);
    DestroyAndCleanUp();
}

void FloatingSpellAnim::RegisterAnimations() {
    Register(ANIM_ID::LIQUID, liquidAnim, 60, LOOPED);
    Register(ANIM_ID::BACK, backAnim, 60, LOOPED);
    Register(ANIM_ID::TOP, topAnim, 60, LOOPED);
    SetAnim(ANIM_ID::LIQUID);
}

void FloatingSpellAnim::OnPostAnimate(ANIM_ID) {
    // Only the liquid is played as an animation. The back and the top take the picture for its
    // current frame, so they need no clocks of their own.
    backSprite->sprite = GetAnimationSpriteAtIndexLooping(ANIM_ID::BACK, GetCurrentFrame());
    topSprite->sprite = GetAnimationSpriteAtIndexLooping(ANIM_ID::TOP, GetCurrentFrame());
}

void FloatingSpell::OnStarted() {
    SpecialObject::OnStarted();
    Get<FloatingSpellAnim>()->symbolSprite->sprite = ObjectHelper::GetSpellSprite(spell);
    Get<SpriteRenderer>()->color = SpellController::GetColorOfSpell(spell);
    ScheduleBubble();
    const float height = GameCamera::worldCameraTopRight.y / 2;
    // The height is drawn around half of the view's top edge. If that edge is at 160, the bubble
    // crosses somewhere between 50 and 110.
    StartCrossing(Random::Range(height - BUBBLE_HEIGHT_SPREAD, height + BUBBLE_HEIGHT_SPREAD),
                  BUBBLE_PULL);
}

// Each call books the next one. The timer is unscaled, so the chain runs on through a pause, and
// only the emission is skipped while time stands still.
void FloatingSpell::ScheduleBubble() {
    tween = Tween::After(*this, SPAWN_TIME, [this] {
                // They would pile up behind the pause menu, where they cannot burst.
                if (Time::scale > 0)
                    EffectController::instance->EmitBubbleParticle(Position(), true);
                ScheduleBubble();
            }).Unscaled();
}

void FloatingSpell::OnPhysicsStep() {
    // The vertical speed is written anew before each base step, so the bobbing does not build up
    // from one step to the next.
    speed.y = Bobbing() * BUBBLE_BOB;
    SpecialObject::OnPhysicsStep();
}

void FloatingSpell::AddRuneAreas(std::vector<Rect>& areas) const {
    AddArea(areas, Get<FloatingSpellAnim>()->symbolSprite);
}

int FloatingSpell::ProcessShapeDrawn(SHAPE shape) {
    // The drawn shape is turned into its spell and compared with the one carried, so the bubble
    // needs no shape of its own.
    if (SpellController::GetSpellFromShape(shape) != spell) return 0;
    Log("floating spell triggered!");
    ObjectHitByDragon();
    Log("return");
    return 1;
}

void FloatingSpell::ObjectHitByDragon() {
    EffectController::instance->EmitFrogShiftPuff(Position() + Vec2(0, 6), 0);
    DestroyAndCleanUp();
    SpellController::TriggerSpellWithoutUsingInventory(spell);
}

}  // namespace rune
