#pragma once

#include <array>

#include "platform/animation/animator.h"
#include "platform/ui/slider.h"

namespace rune {

/// The bar of a campaign level's progress, with a mark for each star that zooms as it is reached.
class StarsIndicator : public Component {
public:
    /// Anchored to the foot of the bar.
    Handle<Animator> star1Animator, star2Animator, star3Animator;
    Handle<Slider> slider;

    void OnStarted() override;
    void OnFrame() override;

private:
    /// Each mark with its place along the bar, from 0 to 1.
    std::array<std::pair<Animator*, float>, 3> Stars() const {
        return {{{star1Animator, pos1y}, {star2Animator, pos2y}, {star3Animator, pos3y}}};
    }

    float pos1y = 0, pos2y = 0, pos3y = 0;
    float lastSliderPosY = 0;
};

}  // namespace rune
