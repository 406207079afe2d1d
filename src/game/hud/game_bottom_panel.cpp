/*
 * Lays out the bottom panel once from the camera's bounds, then turns RunState::timeLeft into two
 * digit sprites on each frame. The spell icons on the left and the stars on the right sit at
 * mirrored distances from the centre. The instance is set last in OnStarted, so RunTimers does
 * nothing until the layout is done.
 */
#include "game/hud/game_bottom_panel.h"

#include <algorithm>

#include "game/core/game_camera.h"
#include "game/core/object_helper.h"
#include "level/run_state.h"

namespace rune {
namespace {

/// Of the clock's plate.
constexpr float WIDTH = 126;
constexpr float SCREEN_MARGIN = 8, H_EDGE_OFFSET = 5;
/// Of the plate from its banner, which sits a little higher.
constexpr float V_OFFSET = -7;
constexpr float BOTTLE_V_OFFSET = 33, STAR_V_OFFSET = 28;
/// On a short screen the plate is half hidden, and its digits move up.
constexpr float HIGHEST_Y = -283, DIGITS_RAISE = 11;
constexpr float ICON_OVERLAP = 10, CLOSEST_ICONS = 30;

}  // namespace

void GameBottomPanel::OnStarted() {
    // Halfway between the bottom of the view and the floor. A result of -300 is used as it is,
    // while -250 is held at -283 and raises the digits.
    const float y = (GameCamera::worldCameraBottomLeft.y + FLOOR_Y) / 2;
    if (y >= HIGHEST_Y) bothDigits->localPosition.y += DIGITS_RAISE;
    SetPosition({0, std::min(y, HIGHEST_Y)});

    const float edge = GameCamera::worldCameraTopRight.x - SCREEN_MARGIN - H_EDGE_OFFSET;
    const float gap = edge - WIDTH / 2;
    for (const float side : {-1.f, 1.f}) {
        Place(Prefabs().UIBottomBannerMiddle, side * WIDTH / 2, -V_OFFSET).localScale.x =
            -side * gap;
        Place(Prefabs().UIBottomBannerEdge, side * edge, -V_OFFSET).localScale.x = -side;
    }

    // With the view's right edge at 200, edge is 187 and gap 124, so the spacing is 33.5 and the
    // stars stand at 86.5, 120 and 153.5. In a narrow view the spacing stops at 30.
    const float spacing = std::max((gap + ICON_OVERLAP) / 4, CLOSEST_ICONS);
    const float middle = edge - (gap + ICON_OVERLAP) / 2;
    Place(Prefabs().UISpellLife, -middle - spacing, BOTTLE_V_OFFSET);
    Place(Prefabs().UISpellBolt, -middle, BOTTLE_V_OFFSET);
    Place(Prefabs().UISpellSlowdown, -middle + spacing, BOTTLE_V_OFFSET);
    GenerateStars(middle - spacing, middle, middle + spacing);
    instance = this;
}

Object& GameBottomPanel::Place(const Template& prefab, float x, float y) {
    return GetObject().AddChild(prefab, {x, y});
}

void GameBottomPanel::GenerateStars(float leftStarX, float midStarX, float rightStarX) {
    // The handles are empty on the first call; later calls clear the old row before placing a new
    // one.
    for (Object* star : stars) {
        if (star) star->Destroy();
    }
    stars = {Place(Prefabs().UIStarOn, leftStarX, STAR_V_OFFSET),
             Place(Prefabs().UIStarOff, midStarX, STAR_V_OFFSET),
             Place(Prefabs().UIStarOff, rightStarX, STAR_V_OFFSET)};
}

void GameBottomPanel::RunTimers(bool running) {
    if (!instance) return;
    for (GenericAnim* timer : {instance->bigTimer, instance->smallTimer})
        running ? timer->StartCurrentAnim() : timer->StopCurrentAnim();
}

void GameBottomPanel::OnFrame() {
    SetCounterTo(static_cast<int>(std::floor(RunState::timeLeft)));
}

void GameBottomPanel::SetCounterTo(int value) {
    // Keeps both indices within the ten digits: 57 picks 5 and 7, and a time below zero shows 00.
    const int shown = std::clamp(value, 0, 99);
    leftDigit->sprite = &digits[shown / 10];
    rightDigit->sprite = &digits[shown % 10];
}

}  // namespace rune
