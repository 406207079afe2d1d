/*
 * Slides the coin counter in from above on each activation and keeps it in step with
 * GameController::coinCount by polling, on one frame in 30. The text object is published through
 * chestCoinsObject on creation.
 */
#include "game/hud/coin_chest.h"

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace rune {
namespace {

/// From the top left corner.
constexpr Vec2 HIDING_PLACE{-22, 100};
constexpr float SLIDE_SECONDS = 0.25f;
constexpr int REFRESH_PERIOD = 30, REFRESH_FRAME = 20;
/// From here on there is no room for the "x".
constexpr int FOUR_DIGITS = 1000;

}  // namespace

void CoinChest::OnCreated() {
    GameController::chestCoinsObject = tc;
}

void CoinChest::Setup() {
    const Vec2 corner =
        Vec2(GameCamera::worldCameraBottomLeft.x, GameCamera::worldCameraTopRight.y) - bannerOffset;
    // Only y is tweened below, so the shift of -22 stays, while the 100 is the height the counter
    // slides down from.
    SetPosition(corner + HIDING_PLACE);
    Log("coinchest offset2:({}, {})", bannerOffset.x, bannerOffset.y);
    Tween::MoveY(*this, corner.y, SLIDE_SECONDS);
    ShowCount();
}

void CoinChest::OnFrame() {
    if (Time::FrameCount() % REFRESH_PERIOD == REFRESH_FRAME) ShowCount();
}

void CoinChest::ShowCount() {
    const int coins = GameController::coinCount;
    // 999 is shown as "x999", 1000 as "1000".
    tc->SetText(fmt::format("{}{}", coins < FOUR_DIGITS ? "x" : "", coins),
                Prefabs().fontCharacterCoinScorePrefab, TextComponent::ALIGNMENT::LEFT);
}

}  // namespace rune
