#pragma once

#include "game/core/anim_base.h"
#include "platform/core/polyline.h"

namespace rune {

class FlyingFairy;
class ParticleSystem;

/// Offers the second life that a collected fairy is worth. Its animator has "Play", "Used" and
/// "Cancel".
class FairyPopUp : public Component {
public:
    static inline Handle<FairyPopUp> instance;

    Handle<Object> premiumSymbolObject, nonPremiumSymbolObject;

    /// Flies the bottle to the middle of the screen, where the pop-up opens.
    void StartAnimation();
    /// The first press of either decides.
    void UseButtonPressed();
    void CancelButtonPressed();
    static void StartGameOverTransition();
    /// False if the choice has been made already.
    bool Decide();
    /// Clears the dangers and lets the run go on.
    static void ReviveCharacter();
    static void UpdateTime(float timeScale);

    void OnStarted() override { instance = this; }

private:
    void DestroyBottle();

    bool decided = false;
};

/// Sends the fairy on her way once the pop-up has closed.
class FairyHelper : public Component {
public:
    Handle<FlyingFairy> fairy;

    void PlayAdvert();
    void StartFairy();
    static void ReviveWizard();
    /// Declines, with the game-over banner.
    void CancelButtonPressed();

private:
    void StartPart1Animation();
    void CancelContinueAfterAd();
    static void StartGameOverTransition();
};

/// The shaft of light on the wizard while she is coming.
class FairyWizardHighlight : public Component {
public:
    static inline Handle<FairyWizardHighlight> instance;

    void FinishedFlash() { GetObject().SetActive(false); }

    void OnStarted() override { instance = this; }
};

/// Turns the rays behind the pop-up's fairy.
class FairyRaysRotate : public Component {
public:
    void OnActivated() override;
};

/// The fairy's four flights, in reference units from the bottom left of the view.
class FairyAlongSpline : public Component {
public:
    Spline splineLeft, splineMid, splineRight, splineMidUp;

    /// Picks the flight that ends where the wizard is.
    void SetupLane();
    Vec2 GetWorldPosition(float progress) const { return spline->PointAt(progress); }
    /// From the middle of the canvas.
    Vec2 GetScaledPosition(float progress) const;

    void OnActivated() override { SetupLane(); }

private:
    const Spline* spline = &splineMid;
};

/// The sparkles in which she strikes and leaves.
class FairyPoofAnim : public AnimBase {
public:
    Entries emptyAnim, appearAnim, disappearAnim;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID) override { SetAnim(ANIM_ID::EMPTY); }
};

/// The fairy herself. The stroke of her wand revives the wizard.
class FlyingFairyAnim : public AnimBase {
public:
    Handle<FairyPoofAnim> poofController;
    /// The three bursts of her stroke.
    Handle<ParticleSystem> ps1, ps2, ps3;
    Entries idleAnim, emptyAnim, hitAnim;

private:
    void RegisterAnimations() override;
    void OnPostAnimate(ANIM_ID animationId) override;
    void OnAnimationEnd(ANIM_ID animationId) override;
};

/// Flies the fairy to the wizard. She counts frames, as the game stands still.
class FlyingFairy : public Component {
public:
    Handle<Object> wizardFairyHighlightObject;
    Handle<FlyingFairyAnim> animController;
    Handle<FairyAlongSpline> splineController;
    /// Her trail, which is on while she flies.
    Handle<ParticleSystem> particleObject;

    void PlayFairy();
    Vec2 GetWorldPosition(float progress) const;

    void OnFrame() override;

private:
    /// Frames into her flight; -1 when she is not flying.
    int flown = -1;
};

}  // namespace rune
