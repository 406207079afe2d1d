#pragma once

#include <array>

#include "game/backgrounds/background.h"

namespace rune {

/// The bell, which rings three times and then swings on in silence.
class BellAnim : public AnimBase {
public:
    Entries idleAnim, swingingAnim;

private:
    void RegisterAnimations() override;
    void OnPostAnimate(ANIM_ID animationId) override;

    int bellRings = 3;
};

/// The theme of time attack: its dial is the clock, and it sends the spiders.
class BackgroundClocktower : public TurretBackground {
public:
    /// The time gone, in quarters of the dial clockwise from twelve o'clock.
    Handle<SpriteRenderer> topRight, bottomRight, bottomLeft, topLeft;
    /// What it was before a bonus, or will be after a penalty.
    Handle<SpriteRenderer> topRightIndicator, bottomRightIndicator, bottomLeftIndicator,
        topLeftIndicator;
    /// The hand, drawn in the quarter that it is in.
    Handle<SpriteRenderer> topRightArm, bottomRightArm, bottomLeftArm, topLeftArm;
    /// From an empty quarter to a full one, and the hand at each step of a quarter.
    std::span<const Sprite> clockBackgroundSprites, clockArmSprites;
    Color positiveColor, negativeColor;
    Handle<BellAnim> bellAnimController;

    void AddBonusTime(int seconds) override;
    void AddPenaltyTime(int seconds) override;
    /// Ends the game.
    void SwingBell() override;
    int ShownStep() const { return currentAngle; }

    /// Its turrets stay where they are.
    void OnStarted() override;
    void OnFrame() override;

private:
    /// Clockwise from twelve o'clock.
    using Quarters = std::array<SpriteRenderer*, 4>;

    Quarters Elapsed() const { return {topRight, bottomRight, bottomLeft, topLeft}; }
    Quarters Indicator() const {
        return {topRightIndicator, bottomRightIndicator, bottomLeftIndicator, topLeftIndicator};
    }
    Quarters Arms() const { return {topRightArm, bottomRightArm, bottomLeftArm, topLeftArm}; }

    /// The dial's steps run from 0, with a minute left, to 61.
    static int CurrentStep();
    static void SendSpiderIfDue();
    static void SpawnSpider();
    static void EndTimeAttack();
    void DrawWedge(const Quarters& quarters, int step) const;
    void DrawHand(int step) const;
    /// Marks the time before a bonus or after a penalty.
    void SetIndicator(Color color);
    void SetIndicatorColor(Color color);

    int currentAngle = 0, indicatorAngle = 0;
    /// The hand moves on every other frame.
    bool tick = false;
    int lastTimeLeft = 0;
};

}  // namespace rune
