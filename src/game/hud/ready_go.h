#pragma once

#include "platform/graphics/sprite_renderer.h"

namespace rune {

/// The banner that opens a game: it flashes white, turns gold, and sheds its two bars.
class ReadyGo : public Component {
public:
    static constexpr float FADE_IN_TIME = 0.1f;
    static constexpr float STAY_DELAY = 0.6f;

    Handle<SpriteRenderer> readyTextWhite, readyTopWhite, readyBottomWhite;
    Handle<SpriteRenderer> readyTextGold, readyTopGold, readyBottomGold;
    /// Starts the game clock when it is done.
    bool enableTimer = false;
    float delay = 0;
    /// Switched on when it is done. Optional.
    Handle<Object> chainedObject;
    /// The bars leave sideways instead of up and down.
    bool horizontal = false;

    void OnActivated() override { Setup(); }
    void OnFrame() override;

private:
    void Setup();
    void FadeInCompleted();
    void DisableWhiteSprites();
    void SlideOffFinished();
    void DisableBlackSprite();

    /// Frames until those two steps.
    int disableSprites = 0, blackSprite = 0;
};

}  // namespace rune
