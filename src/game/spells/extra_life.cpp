/*
 * Raises lava and two rows of flames from the bottom of the view, and later sinks them. OnStarted
 * lays everything out, but the spell's flag goes up only when the rise is complete. HideLava
 * begins the end, which lowers the flag before the sinking starts.
 */
#include "game/spells/extra_life.h"

#include <utility>

#include "game/core/game_camera.h"
#include "game/core/object_helper.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr float LAVA_WIDTH = 64, FLAME_WIDTH = 66;
constexpr float BACK_ROW_Y = -80, FRONT_ROW_Y = -20;
constexpr float RISEN_Y = -205;
constexpr float RISE_SECONDS = 1.5f, LINGER_SECONDS = 2, SINK_SECONDS = 3;
constexpr int CRACKLE_PERIOD = 40, CRACKLE_FRAME = 20;

}  // namespace

void ExtraLife::OnStarted() {
    SetPosition(GameCamera::worldCameraBottomLeft);
    overlay->SetPosition({0, overlay->Position().y});
    overlay->localScale = {GameCamera::width / LAVA_WIDTH + 2, 3};
    AddFlames();
    Tween::MoveY(*this, RISEN_Y, RISE_SECONDS).OnComplete([this] { RaiseFlag(); });
    PlaySound("extralife_ignite");
}

void ExtraLife::AddFlames() {
    // The first flame stands at x = -33, left of the edge, so one more is needed to reach the
    // right side. A view 660 wide gets i = 0 to 10, the last at x = 627.
    for (int i = 0; static_cast<float>(i) < GameCamera::width / FLAME_WIDTH + 1; ++i) {
        const float x = (static_cast<float>(i) - 0.5f) * FLAME_WIDTH;
        GetObject().AddChild(Prefabs().extraLifeFirePrefab, {x, BACK_ROW_Y});
        GetObject()
            .AddChild(Prefabs().extraLifeFirePrefab, {x, FRONT_ROW_Y})
            .Get<SpriteRenderer>()
            ->SetLayer("Background", 10);
    }
}

void ExtraLife::OnFrame() {
    // Only frames in which time runs are counted: the first crackle comes on the 21st, the next 40
    // later.
    if (Time::scale > 0 && soundCount++ % CRACKLE_PERIOD == CRACKLE_FRAME)
        PlaySound("extralife_fire");
}

void ExtraLife::HideLava() {
    Tween::After(*this, LINGER_SECONDS, [this] { StartLavaDisappearing(); }).Unscaled();
}

void ExtraLife::StartLavaDisappearing() {
    // HideLava may be called again during the delay; only the first call to get here starts the
    // sinking.
    if (std::exchange(disappearing, true)) return;
    SpellController::spellExtraLifeActive = false;
    // Not Reset: by then the flag may belong to a second cast.
    Tween::MoveY(*this, GameCamera::worldCameraBottomLeft.y, SINK_SECONDS).OnComplete([this] {
        DestroyAndCleanup();
    });
}

void ExtraLifeEnemyBurnAnim::OnStarted() {
    PlaySound("extralife_burn");
}

}  // namespace rune
