/*
 * While the thief is able to steal, a frame counter sets the rhythm of his grabs. Each grab takes
 * a coin off the run's count at once and sends a coin object flying from the counter's corner. The
 * thief steers these coins himself, frame by frame, and drops each from his list when it arrives.
 * Coins still in the air vanish when he is removed.
 */
#include "game/objects/thief_knight.h"

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/effects/effect_controller.h"
#include "platform/core/time.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

/// In frames: he grabs three times, then gloats.
constexpr int THEFT_PERIOD = 70;
constexpr int FIRST_GRAB = 60, SECOND_GRAB = 63, THIRD_GRAB = 66, GLOAT = 68;
/// From the top left corner.
constexpr Vec2 COIN_COUNTER{38, -25};
constexpr Vec2 BAG_OFFSET{15, -6};
constexpr float COIN_PACE = 0.75f;

}  // namespace

bool ThiefCoin::ManualUpdate(Vec2 targetPosition) {
    // The step is three quarters of the remaining way, so a coin counts as arrived at a little
    // over 33 units, where 0.75 times the distance falls below 25.
    const Vec2 step = (targetPosition - Position()) * COIN_PACE;
    if (Length(step) < DISAPPEAR_RADIUS) {
        Vanish();
        // The caller takes this as the sign to forget the coin, whose vanishing animation plays on
        // without it.
        return true;
    }
    // Further off than that, a step is always over the limit.
    GetObject().Translate(Normalized(step) * (step.y < 0 ? 2 * MAX_SPEED : MAX_SPEED));
    return false;
}

void ThiefKnightAnim::OnAnimationEnd(ANIM_ID animationId) {
    KnightAnim::OnAnimationEnd(animationId);
    if (animationId == ANIM_ID::POP)
        EffectController::instance->EmitThiefBag(Position() + BAG_OFFSET);
}

void ThiefKnight::OnFrame() {
    Knight::OnFrame();
    // When he cannot steal, the counter stands still and is not reset, so he picks up his rhythm
    // where he left it.
    if (CanSteal()) AdvanceTheft();
    // Coins already stolen keep flying while the game is paused.
    std::erase_if(thiefCoins, [&](auto& coin) { return coin->ManualUpdate(Position()); });
}

bool ThiefKnight::CanSteal() const {
    return GameCamera::IsOnScreen(Position()) && !GameController::IsGameOver() &&
           electrifyCount < 0 && !IsFalling() && Time::scale > 0;
}

void ThiefKnight::AdvanceTheft() {
    // Grabs fall on frames 60, 63 and 66 and the gloating on 68, then again from frame 130 on.
    const int phase = ++counter % THEFT_PERIOD;
    if (phase == GLOAT) PlaySound("thief_happy");
    if (phase == FIRST_GRAB || phase == SECOND_GRAB || phase == THIRD_GRAB) StealCoin();
}

void ThiefKnight::StealCoin() {
    // Keeps the count from going below zero.
    if (GameController::coinCount <= 0) return;
    PlaySound("coins_thief");
    const Vec2 corner{GameCamera::worldCameraBottomLeft.x, GameCamera::worldCameraTopRight.y};
    thiefCoins.emplace_back(
        EffectController::instance->EmitThiefCoin(corner + COIN_COUNTER).Get<ThiefCoin>());
    // The coin is lost at the grab, not on arrival, and KillCoins does not give it back.
    --GameController::coinCount;
}

void ThiefKnight::KillCoins() {
    for (ThiefCoin* coin : thiefCoins) coin->Vanish();
    thiefCoins.clear();
}

void ThiefKnight::OnRemoved() {
    KillCoins();
    Knight::OnRemoved();
}

void ThiefKnight::EmitDebris(Vec2 position) {
    EffectController::instance->EmitThiefKnightParts(position);
}

}  // namespace rune
