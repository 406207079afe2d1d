#pragma once

#include "game/core/anim_base.h"
#include "platform/tween/tween.h"

namespace rune {

class MagicCarpetCatcher;
class WizardGenericAnim;
class WizardHeadAnim;

/// The player's character. He acts out the run; its rules are the game controller's.
class Wizard : public Component {
public:
    bool dead = false;
    /// The one that he sits on, if any; from the cast of the gun hat, the one that it brings.
    Handle<MagicCarpetCatcher> magicCarpet;

    void JumpOutOfCart();
    /// The start and the end of the gun hat, whose flag they raise and lower.
    void JumpOntoMagicCarpet();
    void JumpOffMagicCarpet();
    void Snap();
    /// Leads on to the fairy's offer, or to the end of the game.
    void Die();
    void Revive();
    void Win();
    void EnableHead();
    void ContinueAfterAd();

    void ChangeSortingLayer() { SetLayer("Wizard"); }
    void ChangeToHighlightedSortingLayer() { SetLayer("WizardHighlighted"); }

    void OnStarted() override;
    void OnFrame() override;

private:
    /// How long the fall of a jump takes, against its rise.
    static float FallRatio(Vec2 from, float height, Vec2 landing);
    /// To the middle of the screen. Returns the seconds until he is down.
    float Jump(float height, float landingY, float fallRatio);
    void Landed();
    void FlyIn();
    void JumpAndThump(float landingY, float fallRatio);
    void AssignMagicCarpetToWizard(MagicCarpetCatcher& carpet);
    /// At the end of its flight away. It is no longer his.
    static void DestroyMagicCarpet(MagicCarpetCatcher& carpet);
    void FireGunHat();
    void SetLayer(std::string_view layer);
    void RaiseSortingOrders();
    void RestoreSortingOrders();
    SpriteRenderer* CarpetRenderer() const;
    /// Body only: its sprites include the head.
    void PlayWholeFigure(ANIM_ID anim);
    void ScheduleEnding();

    Handle<WizardGenericAnim> animController;
    Handle<WizardHeadAnim> wizardHeadAnimController;
    Handle<SpriteRenderer> bodySR, headSR;
    /// What they were before they were raised.
    int originalSpriteOrderBody = 0, originalSpriteOrderHead = 0, originalSpriteOrderCarpet = 0;
    bool followCart = true;
    float lastGunHatShotTime = 0;
};

}  // namespace rune
