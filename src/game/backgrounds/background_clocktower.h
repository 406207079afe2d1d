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
    /// Clockwise from twelve o'clock.
    using Quarters = std::array<Handle<SpriteRenderer>, 4>;

    /// The time gone; what it was before a bonus or will be after a penalty; and the hand.
    Quarters elapsed, indicator, arms;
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
