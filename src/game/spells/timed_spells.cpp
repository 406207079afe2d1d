/*
 * Runs the spells that last for a set time, along with the lightning flash and the hat's shots.
 * Each spell starts its work in OnStarted and ends in Reset, which lowers its flag and frees its
 * `instance` for another cast. Most reach Reset through a tween, while the gun hat checks the
 * clock every frame. The shots are separate objects that end themselves.
 */
#include "game/spells/timed_spells.h"

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/effects/effect_controller.h"
#include "game/wizard/wizard.h"
#include "platform/core/time.h"

namespace rune {
namespace {

constexpr float SLOW_SECONDS = 10, SLOW_FADE = 0.5f;
constexpr float SLOW_SCALE = 0.25f;
constexpr float SLOW_OVERLAY = 77.f / 255;

constexpr Color ELECTRIC = Color::Hex(0x2ff3e9), RED = Color::Hex(0xff0000),
                YELLOW = Color::Hex(0xffeb04);
// 8 rounds of 3 colours at 0.025 seconds each make a flash of 0.6 seconds.
constexpr int BOLT_ROUNDS = 8;
constexpr float BOLT_DIM = 0.55f, BOLT_DIM_FADE = 0.05f;

/// Units a frame.
constexpr float SHOT_SPEED = 12;
constexpr float SHOT_REACH = 16, SHOT_GONE_ABOVE_VIEW = 50;

}  // namespace

void SlowdownSpell::OnStarted() {
    RaiseFlag();
    // Both fades run on real time too, so that a pause cannot put the start after the end.
    Tween::Fade(*overlay, SLOW_OVERLAY, SLOW_FADE).Unscaled().OnComplete([] {
        GameController::instance->SetRunningTimeScale(SLOW_SCALE);
    });
    // Counted from the cast, not from the end of the fade: the world slows at 0.5 seconds, is back
    // to speed at 10, and the effect is gone at 10.5.
    Tween::After(*this, SLOW_SECONDS, [this] { FadeOutOverlay(); }).Unscaled();
}

void SlowdownSpell::FadeOutOverlay() {
    GameController::instance->SetRunningTimeScale(1);
    Tween::Fade(*overlay, 0, SLOW_FADE).Unscaled().OnComplete([this] { Reset(); });
}

void BoltSpell::OnStarted() {
    auto& bolt = *Get<SpriteRenderer>();
    Tween::Fade(*dim, BOLT_DIM, BOLT_DIM_FADE);
    Tween flashes = Tween::Sequence(*this).OnComplete([this] { FinishedFlashing(); });
    for (int round = 1; round <= BOLT_ROUNDS; ++round) {
        // Placed before the last round, which takes 0.075 seconds, so the 0.05 second fade is over
        // before Reset destroys the object.
        if (round == BOLT_ROUNDS) flashes.AppendCallback([this] { FadeOutDim(); });
        for (const Color color : {ELECTRIC, RED, WHITE})
            flashes.Append(Tween::Tint(bolt, color, FLASH_DURATION));
    }
}

void BoltSpell::FadeOutDim() {
    Tween::Fade(*dim, 0, BOLT_DIM_FADE);
}

void FastForwardSpell::OnStarted() {
    // Raised before the knights drop, so that whatever reads the flag during the drop finds the
    // spell running.
    RaiseFlag();
    SpellController::DropHangingEnemies();
    Tween::After(*this, DURATION, [this] { Reset(); });
}

void ExplodingBalloonsSpell::OnStarted() {
    RaiseFlag();
    SpellController::DestroyAllFallingEnemies();
    Tween::After(*this, DURATION, [this] { Reset(); });
}

void GunHatSpell::OnStarted() {
    startTime = Time::SinceSceneLoad();
    GameController::currentCharacter->JumpOntoMagicCarpet();
}

void GunHatSpell::OnFrame() {
    // Once the game is over the spell no longer ends by itself, and the wizard is not told to jump
    // off.
    if (GameController::IsGameOver() || Time::SinceSceneLoad() - startTime <= DURATION) return;
    GameController::currentCharacter->JumpOffMagicCarpet();
    Reset();
}

void GunHatProjectile::OnStarted() {
    // Has no end of its own; the four tints repeat every 0.3 seconds for as long as the shot
    // exists.
    Tween flashes = Tween::Sequence(*this).SetLoops(Tween::FOREVER);
    for (const Color color : {ELECTRIC, RED, WHITE, YELLOW})
        flashes.Append(Tween::Tint(*Get<SpriteRenderer>(), color, FLASH_DURATION));
}

void GunHatProjectile::OnFrame() {
    if (Position().y > GameCamera::worldCameraTopRight.y + SHOT_GONE_ABOVE_VIEW)
        return DestroyObject();
    // A step of 12 is shorter than the reach of 16, so the areas tested in successive frames
    // overlap and no balloon straight ahead is jumped over.
    GetObject().Translate({0, SHOT_SPEED});
    // With no balloon hit the shot flies on; otherwise it is used up.
    if (!GameController::instance->ExplodeBalloonsAround(Position(), SHOT_REACH)) return;
    EffectController::instance->CreateBalloonExplosion(Position());
    DestroyObject();
}

}  // namespace rune
