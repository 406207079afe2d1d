/*
 * Plays out a fatal landing: a pillar fills the view's height and dims the background, the blaze
 * at its foot sends a floor fire each way, and a floor fire that reaches the wizard kills him. Hit
 * stops the game clock through Time::scale, so the tweens and the fires' movement here use
 * unscaled time. Both fires test and set the wizard's dead flag, which lets only one of them
 * strike.
 */
#include "game/effects/fire_pillar.h"

#include "game/core/front_end.h"
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/wizard/wizard.h"
#include "platform/core/time.h"

namespace rune {
namespace {

constexpr int PIECE_HEIGHT = 15;
constexpr float DIMMED = 0.7f;
constexpr int FRAME_BEFORE_FLOOR_FIRES = 2;
constexpr float FLOOR_FIRE_OFFSET = 20;
constexpr float UNITS_PER_SPEED = 80;
/// A fire burns the wizard from this far before him to this far past him.
constexpr float REACH_BEFORE = 10, REACH_PAST = 30;
constexpr float GONE_BEYOND_EDGE = 500;

}  // namespace

void FirePillar::OnStarted() {
    SetPosition({Position().x, FLOOR_Y});
    // The bound is inclusive: a height of 100 gives seven pieces, at 0, 15 and so on up to 90.
    for (int y = 0; y <= static_cast<int>(GameCamera::height); y += PIECE_HEIGHT) {
        GetObject().AddChild(Prefabs().pillarColumnPrefab, {0, y});
    }
    Tween::Fade(*backgroundDim, DIMMED, 1).Unscaled();
}

void FirePillarAnim::RegisterAnimations() {
    Register(ANIM_ID::FIRE, fireAnim, 60, ONCE);
    Register(ANIM_ID::FIRE2, fire2Anim, 60, LOOPED);
    SetAnim(ANIM_ID::FIRE);
}

void FirePillarFireAnim::RegisterAnimations() {
    Register(ANIM_ID::FIRE, fireAnim, 20, ONCE);
    Register(ANIM_ID::FIRE2, fire2Anim, 60, LOOPED);
    SetAnim(ANIM_ID::FIRE);
}

void FirePillarFireAnim::OnPostAnimate(ANIM_ID) {
    // Testing for any frame past the mark still works if a frame is skipped, and the flag then
    // holds it to one pair of fires.
    if (floorFireEmitted || GetCurrentFrame() <= FRAME_BEFORE_FLOOR_FIRES) return;
    floorFireEmitted = true;
    EmitFloorFire(false);
    EmitFloorFire(true);
}

void FirePillarFireAnim::EmitFloorFire(bool moveRight) {
    const float side = moveRight ? 1 : -1;
    Object& fire = Instantiate(Prefabs().pillarFloorFirePrefab, &GetObject(),
                               Position() + Vec2(side * FLOOR_FIRE_OFFSET, 0));
    fire.localScale.x = side;
    fire.Get<FloorFire>()->moveRight = moveRight;
}

void FloorFire::OnStarted() {
    Tween::After(*this, 1, [this] { canGo = true; }).Unscaled();
}

void FloorFire::OnFrame() {
    if (!canGo || stop) return;
    const float side = moveRight ? 1 : -1;
    // Measured along the direction of travel, so it is negative before him and positive past him.
    // A fire going left at 40 with the wizard at 60 gives 20, which is past him but within reach.
    const float pastWizard = (Position().x - GameController::currentCharacter->Position().x) * side;
    // One that never met him gets him as it leaves, so that a lost run always ends.
    const bool gone = Position().x * side > GameCamera::worldCameraTopRight.x + GONE_BEYOND_EDGE;
    if (gone || (pastWizard > -REACH_BEFORE && pastWizard < REACH_PAST)) Hit();
    if (gone) DestroyObject();
    GetObject().Translate({side * speed * UNITS_PER_SPEED * Time::UNSCALED_DELTA, 0});
}

void FloorFire::Hit() {
    Wizard& wizard = *GameController::currentCharacter;
    // The second fire to arrive finds him dead and runs on without a stop.
    if (wizard.dead) return;
    // Setting stop holds this fire in place until KeepGoing clears it half a second later.
    wizard.dead = stop = true;
    Time::scale = 0;
    // These two belong to the wizard: the fire may be gone before they are due.
    Tween::After(wizard, 0.01f, [&wizard] { KillCharacter(wizard); }).Unscaled();
    Tween::After(wizard, 0.25f, [] { FrontEnd::Get().Flash(); }).Unscaled();
    Tween::After(*this, 0.5f, [this] { KeepGoing(); }).Unscaled();
}

void FloorFire::KillCharacter(Wizard& wizard) {
    wizard.Die();
}

}  // namespace rune
