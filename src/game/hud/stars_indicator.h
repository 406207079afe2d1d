#pragma once

#include <array>

#include "platform/animation/animator.h"
#include "platform/ui/slider.h"

namespace rune {

/// The bar of a campaign level's progress, with a mark for each star that zooms as it is reached.
class StarsIndicator : public Component {
public:
    /// Anchored to the foot of the bar.
    std::array<Handle<Animator>, 3> starAnimators;
    Handle<Slider> slider;

    void OnStarted() override;
    void OnFrame() override;

private:
    std::array<float, 3> starPositions{};
    float lastSliderPosY = 0;
};

}  // namespace rune
