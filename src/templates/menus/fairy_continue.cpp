/*
 * Builds the offer of one more go: a helper, a flying fairy, and a canvas whose sheet stays
 * inactive until a clip opens it. The helper's clip "Play1" chimes and starts the fairy; the
 * canvas's clip "Play" opens the sheet. The buttons report to FairyPopUp. The clips "Used" and
 * "Cancel" shrink the offer away, and "Used" goes on to the helper's PlayAdvert. The bottle, the
 * fairy and her sparkles are set to ignore the time scale, so that they can move while the game
 * stands still.
 */
#include <array>

#include "frontend/menus.h"
#include "frontend/popups/fairy_pop_up.h"
#include "platform/ui/canvas.h"
#include "player/sound_manager.h"
#include "templates/game/parts.h"
#include "templates/menus/ui_kit.h"

namespace rune {
namespace {

// One entry with no sprite, so playing it leaves nothing to see.
const AnimBase::Entries NOTHING{{1, nullptr}};

/// From the pop-up, once around the screen, and down to `end`.
Spline Flight(Vec2 end) {
    // The last leg comes in diagonally from the upper right, whatever the end: for {80, 100} it
    // passes {130, 150}.
    return Spline(std::vector<Vec2>{{160, 330},
                                    {240, 400},
                                    {160, 470},
                                    {60, 400},
                                    {130, 300},
                                    {260, 240},
                                    {200, 190},
                                    end + Vec2(50, 50),
                                    end});
}

void Highlight(Object& object) {
    object.SetActive(false);
    AddSprite(object, "fairy/highlight", "WizardHighlighted", -1);
    auto& highlight = object.Add<FairyWizardHighlight>();
    auto& animator = object.Add<Animator>();
    // The highlight widens from a fifth of its width while it fades in to 0.8. "Flash" takes over
    // at full width, where this clip ends, and stretches to five times that as it fades out.
    animator.AddClip("Idle", 1)
        .Opacity(object, {{0, 0}, {1, 0.8f}})
        .Stretch(object, {{0, {0.2f, 1}}, {1, {1, 1}}});
    animator.AddClip("Flash", 0.4f)
        .Opacity(object, {{0, 1}, {0.4f, 0}})
        .Stretch(object, {{0, {1, 1}}, {0.4f, {5, 1.4f}, Ease::OutQuad}})
        .Event(0.4f, [&highlight] { highlight.FinishedFlash(); });
}

FlyingFairy& AddFlyingFairy(Object& parent) {
    // Orders within the layer: trailing sparkles 599, fairy 600, poof 601, bursts 602. The poof
    // thus covers the fairy, and the bursts cover both.
    Object& object = AddPart(parent, "", {0, 0}, "WizardHighlighted", 600);
    auto& anim = object.Add<FlyingFairyAnim>();
    anim.idleAnim = Frames("fairy/idle");
    anim.hitAnim = Frames("fairy/hit");
    anim.poofController =
        AddPart(object, "", {0, 0}, "WizardHighlighted", 601).GetObject().Add<FairyPoofAnim>();
    anim.poofController->appearAnim = Frames("fairy/appear");
    anim.poofController->disappearAnim = Frames("fairy/disappear");
    anim.emptyAnim = anim.poofController->emptyAnim = NOTHING;
    anim.ignoreTimescale = anim.poofController->ignoreTimescale = true;

    const std::array colors{MAGIC, HALO, Color::Hex(0x90e1ee)};
    // Pointers to the three fields, paired with the colours by index: MAGIC goes to ps1, HALO to
    // ps2. A fourth colour would need a fourth pointer, as the loop counts the colours.
    const std::array bursts{&anim.ps1, &anim.ps2, &anim.ps3};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        auto& burst = AddSparkles(object.AddChild("burst", {-20, -10}), "WizardHighlighted", 602);
        burst.otherStartColor = colors[i];
        burst.burst = 14;
        burst.speed = {80, 260};
        burst.lifetime = {0.5f, 1};
        burst.scale = {0.7f, 1.4f};
        burst.unscaled = true;
        *bursts[i] = burst;
    }

    auto& paths = object.Add<FairyAlongSpline>();
    paths.splineLeft = Flight({80, 100});
    paths.splineMid = Flight({180, 100});
    paths.splineMidUp = Flight({180, 160});
    paths.splineRight = Flight({280, 100});

    auto& fairy = object.Add<FlyingFairy>();
    fairy.animController = anim;
    fairy.splineController = paths;
    // A child of the parent, not of the fairy, so it does not travel along the flight.
    fairy.wizardFairyHighlightObject = parent.AddChild(Highlight);
    fairy.particleObject = AddSparkles(object, "WizardHighlighted", 599);
    fairy.particleObject->rate = 50;
    fairy.particleObject->unscaled = true;
    return fairy;
}

void AddOffer(Object& sheet, FairyPopUp& popUp) {
    AddShade(sheet);
    Object& offer = sheet.AddChild("offer");
    AddIcon(offer, "effect/rays", {0, 40}, 1.5f).Add<FairyRaysRotate>();
    Object& bottle = AddIcon(offer, "fairy/big_bottle", {0, 40}, 3);
    AddLoop(bottle, "fairy/big_bottle", 4).ignoreTimescale = true;
    AddLabel(offer, "One more go?", {0, 165}, 34);

    Button& use = AddButton(offer, "use_fairy", {0, -82}, {204, 62}, "green",
                            [&popUp] { popUp.UseButtonPressed(); });
    AddLabel(*use.body, "Revive", {16, 2}, 30);
    // Both icons take the same spot, and neither is hidden here; the pop-up gets hold of both.
    popUp.premiumSymbolObject = AddIcon(*use.body, "icon/heart", {-62, 2}, 1.3f);
    popUp.nonPremiumSymbolObject = AddIcon(*use.body, "icon/video", {-62, 2}, 1.3f);
    Button& decline = AddButton(offer, "no_fairy", {0, -146}, {150, 44}, "purple",
                                [&popUp] { popUp.CancelButtonPressed(); });
    AddFace(decline, "", "No thanks", 19);
    sheet.Add<WayBack>().button = decline;
}

}  // namespace

void FairyContinue(Object& object) {
    object.name = "fairy continue";
    auto& helper = object.AddChild("helper").Add<FairyHelper>();
    helper.fairy = AddFlyingFairy(object);

    Object& canvas = object.AddChild("canvas");
    canvas.Add<Canvas>().SetLayer("Interface", 5);
    auto& popUp = canvas.Add<FairyPopUp>();
    Object& sheet = AddSheet(canvas, "sheet");
    sheet.SetActive(false);
    AddOffer(sheet, popUp);

    // Relies on the name that AddOffer gives its child; the two have to change together.
    Object& offer = *sheet.Find("offer");
    // The ending that three clips on two animators share. The offer shrinks for 0.3 seconds, the
    // sheet fades during the second half of that, and then it goes inactive. Returning the clip
    // lets "Used" chain its own event.
    const auto close = [&](Clip& clip) -> Clip& {
        return clip.Scale(offer, {{0, 1}, {0.3f, 0, Ease::InBack}})
            .Opacity(sheet, {{0.15f, 1}, {0.3f, 0}})
            .SetActive(0.3f, sheet, false);
    };
    auto& animator = canvas.Add<Animator>();
    animator.AddClip("Play", 0.35f)
        .SetActive(0, sheet, true)
        .Event(0, [] { FairyPopUp::UpdateTime(0); })
        .Scale(offer, {{0, 0.3f}, {0.35f, 1, Ease::OutBack}});
    close(animator.AddClip("Used", 0.3f)).Event(0.3f, [&helper] { helper.PlayAdvert(); });
    close(animator.AddClip("Cancel", 0.3f));

    auto& sequence = helper.GetObject().Add<Animator>();
    sequence.AddClip("Play1", 0).Event(0, [&helper] {
        PlaySound("vial_chime");
        helper.StartFairy();
    });
    close(sequence.AddClip("Cancel", 0.3f));
}

}  // namespace rune
