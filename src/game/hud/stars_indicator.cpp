#include "game/hud/stars_indicator.h"

#include "game/core/game_controller.h"
#include "platform/core/log.h"

namespace rune {
namespace {

constexpr float STAR_X = 15;

}  // namespace

void StarsIndicator::OnStarted() {
    for (int i = 0; i < std::ssize(starPositions); ++i) {
        starPositions[i] = GameController::currentLevelDefinition->GetStarProgressPosition(i + 1);
        starAnimators[i]->GetObject().localPosition = {STAR_X,
                                                       GetObject().Size().y * starPositions[i]};
    }
}

void StarsIndicator::OnFrame() {
    slider->value = GameController::currentLevelDefinition->GetCurrentProgressOfStars();
    for (int i = 0; i < std::ssize(starPositions); ++i) {
        const bool had = lastSliderPosY >= starPositions[i];
        const bool has = slider->value >= starPositions[i];
        if (has && !had) Log("STAR {}", i + 1);
        // A castle's stars are there from the start, and can be lost.
        if (has != had) starAnimators[i]->SetTrigger(has ? "zoom" : "lose");
    }
    lastSliderPosY = slider->value;
}

}  // namespace rune
