/*
 * Ends thrown coins and debris on timers. A coin's first contact, reported by its PhysicsEntity's
 * delegate or by OnImpact, starts a short wait, after which CoinAnim plays its vanish once and
 * destroys the object.
 */
#include "game/effects/coin.h"

#include <utility>

#include "game/core/physics_entity.h"
#include "platform/tween/tween.h"

namespace rune {
namespace {

constexpr float COIN_LINGER = 0.75f;
constexpr float DEBRIS_VANISH = 0.35f;

}  // namespace

void CoinAnim::RegisterAnimations() {
    Register(ANIM_ID::IDLE, coinAnim, 60, LOOPED);
    Register(ANIM_ID::VANISH, vanishAnim, 60, ONCE);
    SetAnim(ANIM_ID::IDLE);
}

void Coin::OnStarted() {
    if (auto* entity = Get<PhysicsEntity>()) entity->collisionDel = [this] { Collided(); };
}

void Coin::Collided() {
    // Later contacts find the flag already set, so a bouncing coin starts one timer only.
    if (std::exchange(vanishing, true)) return;
    Tween::After(*this, COIN_LINGER, [this] {
        Get<CoinAnim>()->SetAnim(ANIM_ID::VANISH);
    }).Unscaled();
}

// Shrinks away whole: pieces that faded would show through one another.
void Debris::OnStarted() {
    Tween::Scale(*this, 0, DEBRIS_VANISH)
        .SetDelay(lifetime)
        .SetEase(Ease::InBack)
        .OnComplete([this] { DestroyObject(); });
}

}  // namespace rune
