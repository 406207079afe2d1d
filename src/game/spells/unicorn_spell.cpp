/*
 * Clears the field and shows a unicorn at each side of the screen until an enemy that is no longer
 * falling is found below the spell's own height. OnStarted sets that height, creates the pair and
 * clears the objects; OnFrame repeats the tune and makes the check. Once it fails, the unicorns
 * are sent off and the spell resets at once, while each unicorn plays its last clip and destroys
 * itself.
 */
#include "game/spells/unicorn_spell.h"

#include <algorithm>

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/effects/effect_controller.h"
#include "platform/core/time.h"
#include "platform/graphics/particle_system.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr int TUNE_PERIOD = 90;

UnicornAnim* CreateUnicorn(float side, float y) {
    // One edge serves both sides, which takes the view to be centred on x 0: with the right edge
    // at 300, sides -1 and 1 give -300 and 300.
    Object& unicorn = EffectController::instance->Create(
        Prefabs().unicornPrefab, {side * GameCamera::worldCameraTopRight.x, y});
    unicorn.localScale.x = side;
    return unicorn.Get<UnicornAnim>();
}

}  // namespace

void UnicornAnim::RegisterAnimations() {
    Register(ANIM_ID::SPAWN, spawnAnim, 10, ONCE);
    Register(ANIM_ID::IDLE, idleAnim, 10, LOOPED);
    Register(ANIM_ID::DISAPPEAR, disappearAnim, 10, ONCE);
    SetAnim(ANIM_ID::SPAWN);
}

void UnicornAnim::OnAnimationEnd(ANIM_ID animationId) {
    animationId == ANIM_ID::SPAWN ? SetAnim(ANIM_ID::IDLE) : DestroyObject();
}

void UnicornSpell::OnStarted() {
    PlaySound("unicornchime");
    // CountKnightsTooLow reads this height back as its limit, so it has to be set before the first
    // check.
    SetPosition({0, FLOOR_Y + DISTANCE_FROM_FLOOR});
    leftUnicorn = CreateUnicorn(-1, Position().y);
    rightUnicorn = CreateUnicorn(1, Position().y);
    Tween::After(*this, 1, [this] { StartParticleSystem(); }).Unscaled();
    RaiseFlag();
    GameController::instance->DestroyAllObjects();
}

void UnicornSpell::OnFrame() {
    // While time stands still the increment is not reached, so a pause does not use up the tune's
    // period. It sounds at counts 0, 90, 180 and so on.
    if (Time::scale > 0 && loopCount++ % TUNE_PERIOD == 0) PlaySound("unicornloop");
    const auto tooLow = CountKnightsTooLow();
    if (tooLow == 0) return;
    // A call for each, though one clip heard twice in a frame sounds once.
    for (auto knight = tooLow; knight > 0; --knight) PlaySound("unicornoff");
    HideUnicorns();
}

void UnicornSpell::StartParticleSystem() {
    particleSystemObject->Play();
}

std::ptrdiff_t UnicornSpell::CountKnightsTooLow() const {
    return std::ranges::count_if(GameController::instance->fallingObjects,
                                 [this](const FallingObject* object) {
                                     return object->Get<Enemy>() && !object->IsFalling() &&
                                            object->Position().y < Position().y;
                                 });
}

void UnicornSpell::HideUnicorns() {
    for (UnicornAnim* unicorn : {leftUnicorn, rightUnicorn}) {
        if (unicorn) unicorn->SetAndStartAnim(ANIM_ID::DISAPPEAR);
    }
    Reset();
}

}  // namespace rune
