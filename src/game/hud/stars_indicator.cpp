/*
 * Places three marks along a bar and triggers an animation on a mark when the bar's value crosses
 * it in either direction. OnStarted reads the places from the level before OnFrame compares
 * against them, and the value of the last frame is kept so that a crossing triggers once.
 */
#include "game/hud/stars_indicator.h"

#include "game/core/game_controller.h"
#include "platform/core/log.h"

namespace rune {
namespace {

constexpr float STAR_X = 15;

}  // namespace

void StarsIndicator::OnStarted() {
    const Level& level = *GameController::currentLevelDefinition;
    pos1y = level.GetStarProgressPosition(1);
    pos2y = level.GetStarProgressPosition(2);
    pos3y = level.GetStarProgressPosition(3);
    for (const auto& [animator, y] : Stars())
        animator->GetObject().localPosition = {STAR_X, GetObject().Size().y * y};
}

void StarsIndicator::OnFrame() {
    slider->value = GameController::currentLevelDefinition->GetCurrentProgressOfStars();
    const auto stars = Stars();
    for (int i = 0; i < std::ssize(stars); ++i) {
        const auto& [animator, y] = stars[i];
        // With a mark at 0.5, going from 0.4 to 0.6 zooms it, and going back loses it.
        const bool had = lastSliderPosY >= y;
        const bool has = slider->value >= y;
        if (has && !had) Log("STAR {}", i + 1);
        // A castle's stars are there from the start, and can be lost.
        if (has != had) animator->SetTrigger(has ? "zoom" : "lose");
    }
    lastSliderPosY = slider->value;
}

}  // namespace rune
