/*
 * Turns a freed fairy into a bottle, or into a mere puff if she sinks below LOST_BELOW first.
 */
#include "game/objects/fairy.h"

#include <utility>

#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/effects/effect_controller.h"
#include "platform/core/log.h"

namespace rune {
namespace {

constexpr float LOST_BELOW = -199;
constexpr int PUFFS = 20;

}  // namespace

void Fairy::OnFrame() {
    if (claimed || Position().y >= LOST_BELOW) return;
    EffectController::instance->EmitFrogShiftPuff(Position(), PUFFS);
    DestroyAndCleanUp();
}

void Fairy::ClaimFairy() {
    // A bolt and a last balloon in the same frame would otherwise pay out two bottles.
    if (std::exchange(claimed, true)) return;
    GameController::collectedFairyBottleObject =
        Instantiate(Prefabs().fairyFallingBottlePrefab, GetObject().Parent(), Position());
    DestroyAndCleanUp();
    Log("### fairies collected:{}", ++GameController::fairiesCollected);
}

}  // namespace rune
