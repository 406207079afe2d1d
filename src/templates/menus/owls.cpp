/*
 * Builds three pop-ups whose panel is a sign carried by an owl: a request for a rating, the
 * consent to the terms, and a message. AddOwlWithSign makes the owl and the sign, and the callers
 * hang captions and buttons on it. RateOwl keeps its pop-up component on the sheet, together with
 * an animator whose leaving clips call back into it. The other two go through AddInfoOwl, which
 * looks for a PopUpController among the sheet's parents, so the sheet must already hang below one.
 * Button callbacks hold references to the pop-up component, which must therefore outlive the
 * buttons.
 */
#include "frontend/menus.h"
#include "frontend/popups/owl_pop_ups.h"
#include "frontend/popups/pop_up_controller.h"
#include "templates/menus/interface.h"
#include "templates/menus/ui_kit.h"

namespace rune {
namespace {

constexpr Vec2 SIGN_SIZE{268, 270};
constexpr Vec2 SIGN_PLACE{0, -62};
constexpr Vec2 TITLE_SIZE{216, 32};
constexpr float TITLE_Y = 92, BUTTON_Y = -76;

/// Returns the sign that the owl carries.
Object& AddOwlWithSign(Object& sheet, std::string_view owl) {
    Object& sign = AddPanel(sheet, SIGN_PLACE, SIGN_SIZE);
    const std::string art = "owl/" + std::string(owl);
    const AnimBase::Entries flap = Frames(art + "/flap", 5);
    auto& anim = AddPart(sign, "", {0, SIGN_SIZE.y / 2 - 4}).GetObject().Add<LoopingAnim>();
    // One round is four beats of the wings and then a blink: 4 * 5 + 7 = 27 frames.
    anim.genericAnim = flap + flap + flap + flap + Frames(art + "/blink", 7);
    anim.ignoreTimescale = true;
    return sign;
}

/// On the level above the first menu.
InfoOwlPopUp& AddInfoOwl(Object& sheet, std::string_view owl) {
    const PopUpController& popUps = *sheet.GetInParents<PopUpController>();
    // The offset is read once: {0, 500} would put the sheet at {0, -500}, and a later change of it
    // would not move the sheet.
    sheet.localPosition = -popUps.offset;
    AddShade(sheet);
    // The component sits on the sign, not on the sheet, so callers can pass the pop-up itself as
    // the parent of what they write on the sign.
    auto& popUp = AddOwlWithSign(sheet, owl).Add<InfoOwlPopUp>();
    popUp.levelSelectAnimator = popUps.animator;
    return popUp;
}

// The wall is created at UP, out of the way. MoveDown drops it in half a second, and the
// zero-length IdleUp puts it back without a visible flight.
Animator& AddFallingWall(Object& sheet) {
    constexpr int ROWS = 10;
    constexpr Vec2 DOWN{0, 400}, UP{0, 1230};
    Object& wall = sheet.AddChild("wall", UP);
    AddBricks(wall, 0, ROWS);
    auto& animator = wall.Add<Animator>();
    animator.AddClip("MoveDown", 0.5f).Move(wall, {{0, UP}, {0.5f, DOWN, Ease::OutCubic}});
    animator.AddClip("IdleUp", 0).Move(wall, {{0, UP}});
    return animator;
}

/// Its "Not now" is the way back.
Object& AddQuestion(Object& sign, OwlPopUp& popUp, WayBack& way) {
    Object& stage = sign.AddChild("question");
    AddCaption(stage, "Whoo, a new best!", {0, TITLE_Y}, 23, TITLE_SIZE);
    AddCaption(stage, "Enjoying Rune Tapper? Would you give it a rating?", {0, 44}, 17, {210, 60});
    AddFace(AddButton(stage, "rate", {0, -22}, {200, 56}, "green",
                      [&popUp] { popUp.ConfirmPressed(); }),
            "icon/star", "Gladly!", 24);
    way.button = AddButton(stage, "not_now", {0, BUTTON_Y - 2}, {150, 44}, "purple",
                           [&popUp] { popUp.CancelPressed(); });
    AddFace(*way.button, "", "Not now", 18);
    return stage;
}

Object& AddThanks(Object& sign) {
    constexpr int STARS = 5;
    Object& stage = sign.AddChild("thanks");
    AddCaption(stage, "Thank yoo-hoo!", {0, TITLE_Y}, 23, TITLE_SIZE);
    AddCaption(stage, "Every star helps other wizards find us. Let me fetch my quill...", {0, 44},
               17, {216, 64});
    auto& animator = stage.Add<Animator>();
    animator.defaultClip = "Count";
    // Star i is full at second i + 1, after growing for 0.3 seconds. The fifth lands at 5, so a
    // length of STARS + 1 leaves a second to look at them.
    Clip& count = animator.AddClip("Count", STARS + 1);
    for (int i = 0; i < STARS; ++i) {
        // The integer division gives 5 / 2 = 2, so the stars stand at x = -80, -40, 0, 40 and 80.
        // An even count would sit off centre.
        const Vec2 place{40 * (i - STARS / 2), -18};
        const auto time = static_cast<float>(i + 1);
        AddIcon(stage, "icon/star_empty", place, 1.3f);
        count.Scale(AddIcon(stage, "icon/star", place),
                    {{time - 0.3f, 0}, {time, 1.35f, Ease::OutBack}});
    }
    return stage;
}

}  // namespace

void RateOwl(Object& sheet) {
    constexpr Vec2 ALOFT{0, 560};
    constexpr float FLIGHT = 0.6f;
    auto& popUp = sheet.Add<OwlPopUp>();
    sheet.Add<HitArea>();
    popUp.bricksAnimator = AddFallingWall(sheet);
    Object& sign = AddOwlWithSign(sheet, "tawny");
    sign.localPosition = ALOFT;
    // The question and the thanks use the same room on the sign, with both titles at TITLE_Y and
    // "Not now" where "Let's go!" lies. OwlPopUp must therefore not show sets A and C together.
    popUp.setA = AddQuestion(sign, popUp, sheet.Add<WayBack>());
    popUp.setB = AddThanks(sign);
    Button& go = AddButton(sign, "go", {0, BUTTON_Y}, {180, 52}, "green",
                           [&popUp] { popUp.ConfirmPressedFinal(); });
    AddFace(go, "icon/play", "Let's go!", 22);
    popUp.setC = go.GetObject();

    // Once the owl is leaving, the answer stands.
    Object& blocker = AddSheet(sheet, "blocker");
    // The blocker is added after the sign and starts switched on. Appear switches it off at 0.8,
    // when the owl has arrived, and both leaving clips switch it on again at 0.
    blocker.Add<HitArea>();
    auto& animator = sheet.Add<Animator>();
    animator.AddClip("Appear", 0.8f)
        .Move(sign, {{0.1f, ALOFT}, {0.8f, SIGN_PLACE, Ease::OutBack}})
        .SetActive(0.8f, blocker, false);
    // Both clips are the same flight and differ in the call at its end, which waits until the owl
    // is out of sight at 0.6.
    for (const auto& [clip, then] :
         {std::pair{"Disappear", &OwlPopUp::Rate}, {"DisappearNoRate", &OwlPopUp::NoRate}}) {
        animator.AddClip(clip, FLIGHT)
            .Move(sign, {{0, SIGN_PLACE}, {FLIGHT, ALOFT, Ease::InBack}})
            .SetActive(0, blocker, true)
            .Event(FLIGHT, then);
    }
}

void ConsentOwl(Object& sheet) {
    InfoOwlPopUp& popUp = AddInfoOwl(sheet, "scholar");
    AddCaption(popUp, "Before we begin", {0, TITLE_Y}, 23, TITLE_SIZE);
    AddCaption(popUp, "By playing, you accept our terms and privacy rules.", {0, 42}, 17,
               {210, 66});
    // Two buttons 102 wide at -54 and 54 span -105 to 105 with a gap of 6, as wide together as the
    // OK button.
    AddFace(AddButton(popUp, "terms", {-54, -18}, {102, 42}, "blue", InfoOwlPopUp::PressedTerms),
            "", "Terms", 17);
    AddFace(AddButton(popUp, "privacy", {54, -18}, {102, 42}, "blue", InfoOwlPopUp::PressedPrivacy),
            "", "Privacy", 17);
    AddFace(
        AddButton(popUp, "ok", {0, BUTTON_Y}, {210, 54}, "green", [&popUp] { popUp.PressedOK(); }),
        "icon/tick", "OK", 24);
    // Only its OK, which accepts the terms, leads on: the title starts again.
    sheet.Add<WayBack>();
}

void MessageOwl(Object& sheet) {
    InfoOwlPopUp& popUp = AddInfoOwl(sheet, "snowy");
    PopUpController& popUps = *sheet.GetInParents<PopUpController>();
    popUps.titleText = AddCaption(popUp, "", {0, TITLE_Y}, 23, TITLE_SIZE);
    // Both texts start empty and belong to the controller to fill. The body spans y = 72 to -44,
    // between the title's lower edge at 76 and the button's upper edge at -49.
    popUps.bodyText = AddCaption(popUp, "", {0, 14}, 17, {216, 116});
    Button& ok =
        AddButton(popUp, "ok", {0, BUTTON_Y}, {210, 54}, "green", [&popUp] { popUp.PressedOK2(); });
    popUps.buttonText = AddLabel(*ok.body, "", {0, 2}, 22);
    sheet.Add<WayBack>().button = ok;
    popUps.buttonText->GetObject().size = {180, 36};
}

}  // namespace rune
