#pragma once

#include "game/core/anim_base.h"

// What moves in the scenery. Speeds are in units a frame, so it goes on while the game stands
// still.

namespace rune {

/// Drifts right, and comes round again from the left.
class Cloud : public Component {
public:
    float speed = 0.2f;
    float maxX = 300;

    void OnFrame() override;
};

/// A strip that slides from where it starts to x 0, and jumps back.
class CloudWrap : public Component {
public:
    float speed = 0.2f;
    bool goingLeft = false;

    void OnStarted() override { initialPosition = Position(); }
    void OnFrame() override;

private:
    Vec2 initialPosition{0};
};

/// Rides across once each time it is set running.
class Jouster : public Component {
public:
    /// Its sign is the direction.
    float speed = 3;
    float offscreenDestroyOffset = 80;
    bool running = false;

    void OnStarted() override { initialPosition = Position(); }
    void OnFrame() override;

private:
    Vec2 initialPosition{0};
};

/// Hovers about where it starts.
class ForestFairy : public Component {
public:
    float xAmp = 0, yAmp = 0, xFreq = 1, yFreq = 1, xOffset = 0, yOffset = 0;

    void OnStarted() override { initialPosition = Position(); }
    void OnFrame() override;

private:
    Vec2 initialPosition{0};
};

/// Bubbles up now and then, a little to either side of where it starts.
class MagmaBubble : public AnimBase {
public:
    float maxXOffset = 40;
    Entries bubble1Anim, bubble2Anim;

    void OnStarted() override;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID animationId) override;
    void MakeBubble();

    Vec2 initialPosition{0};
};

}  // namespace rune
