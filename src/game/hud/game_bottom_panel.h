#pragma once

#include <array>

#include "game/core/anim_base.h"

namespace rune {

/// A banner along the bottom edge, with a two-digit clock between spell icons and stars.
class GameBottomPanel : public Component {
public:
    static inline Handle<GameBottomPanel> instance;

    /// 0 to 9.
    std::span<const Sprite> digits;
    Handle<SpriteRenderer> leftDigit, rightDigit;
    Handle<Object> bothDigits;
    Handle<GenericAnim> bigTimer, smallTimer;

    /// Starts or stops the two stopwatches, if there is a panel.
    static void RunTimers(bool running);
    void GenerateStars(float leftStarX, float midStarX, float rightStarX);
    /// Holds at 0 and 99.
    void SetCounterTo(int value);

    void OnStarted() override;
    void OnFrame() override;

private:
    Object& Place(const Template& prefab, float x, float y);

    std::array<Handle<Object>, 3> stars;
};

}  // namespace rune
