/*
 * Assembles the canvas that carries pop-ups, corner buttons, transitions and the white flash, and
 * a few builders for use elsewhere. PopUpController sits on the canvas and receives the sheets of
 * the pop-ups; one animator slides the container that holds them together with the brick wall.
 * Transition holds the banners and their animators, and the ready banner's clips call back into
 * it. The stack must be built before the wipe, which takes the wall's animator from the
 * controller.
 */
#include "templates/menus/interface.h"

#include <fmt/core.h>

#include "frontend/canvas_helpers.h"
#include "frontend/menus.h"
#include "frontend/popups/pop_up.h"
#include "frontend/popups/pop_up_controller.h"
#include "frontend/transition.h"
#include "game/hud/hud_fade.h"
#include "platform/ui/canvas.h"
#include "player/sound_manager.h"
#include "templates/game/parts.h"
#include "templates/menus/ui_kit.h"

namespace rune {
namespace {

constexpr float SLIDE_SECONDS = 0.5f;

void AddPopUps(Object& container, PopUpController& controller) {
    const auto add = [&](POPUP type, const Template& build) {
        Object& sheet = AddSheet(container, NameOf(type));
        // Inactive from the start, so a sheet waits out of sight until its type is called for.
        sheet.SetActive(false);
        build(sheet);
        controller.popUps.push_back({type, sheet});
    };
    add(POPUP::MODE_SELECT, ModeSelectPanel);
    add(POPUP::GAME_OVER, GameOverPanel);
    add(POPUP::PAUSE, PausePanel);
    // The type called CREDITS holds the options panel.
    add(POPUP::CREDITS, OptionsPanel);
    add(POPUP::INVENTORY, InventoryPanel);
    add(POPUP::FREE_COINS, FreeCoinsPanel);
    add(POPUP::SHOP_WIZARDS, WizardsPage);
    add(POPUP::SHOP_SPELLS, SpellsPage);
    add(POPUP::SHOP_BACKGROUNDS, BackgroundsPage);
    add(POPUP::OWL_INFO, RateOwl);
    add(POPUP::INFO_OWL_A, ConsentOwl);
    add(POPUP::INFO_OWL_B, MessageOwl);
}

/// The castle's wall, which the deeper levels of the stack hang on. It stops a finger as it stops
/// the eye: the title's settings button lies under it.
void Bricks(Object& wall) {
    constexpr float TOP = -415;
    constexpr int ROWS = 43;
    wall.SetActive(false);
    const Rect bricks = AddBricks(wall, TOP, ROWS);
    // Takes its centre and size from the rectangle that AddBricks returns, so the hit area follows
    // if TOP or ROWS changes.
    Object& solid = wall.AddChild("solid", bricks.Center());
    solid.size = bricks.Size();
    solid.Add<HitArea>();
    AddImage(wall, "ui/shadow", {0, TOP - 30}, {600, 40});
    AddImage(wall, "ui/plank", {0, TOP}, {640, 34});
    // A clip of no length that puts the wall at its origin. AddWipe hands this animator to the
    // transition.
    wall.Add<Animator>().AddClip("Idle", 0).Move(wall, {{0, {0, 0}}});
}

void AddSlides(Animator& animator, Vec2 offset) {
    // The container moves against the level: for level 2 it rests at -2 times the offset, which
    // brings whatever lies two offsets out to the centre. Level -1 gives plus one offset, the
    // raised place that "IdleUpAnim" holds.
    const auto at = [&](int level) { return offset * static_cast<float>(-level); };
    // Writes both directions for each pair of neighbours, beginning with "Move0to1" and
    // "Move1to0". No clip skips a level.
    for (int level = 0; level < PopUpController::LAST_LEVEL; ++level) {
        for (const auto& [from, to] : {std::pair{level, level + 1}, {level + 1, level}}) {
            animator.AddClip(fmt::format("Move{}to{}", from, to), SLIDE_SECONDS)
                .Move(animator, {{0, at(from)}, {SLIDE_SECONDS, at(to), Ease::InOutCubic}});
        }
    }
    animator.AddClip("IdleUpAnim", 0).Move(animator, {{0, at(-1)}});
    animator.AddClip("GoBackDown", SLIDE_SECONDS)
        .Move(animator, {{0, at(-1)}, {SLIDE_SECONDS, at(0), Ease::InOutCubic}});
}

Object& AddCornerButton(Button& button) {
    // Anchored to the top right corner, so the negative positions of these buttons point inwards.
    button.GetObject().anchor = {1, 1};
    button.GetObject().SetActive(false);
    return button;
}

void AddPopUpStack(Object& canvas) {
    auto& controller = canvas.Add<PopUpController>();
    controller.backgroundOverlay = AddSheet(canvas, "background overlay");
    controller.backgroundOverlay->Add<HitArea>();
    controller.backgroundOverlay->SetActive(false);

    Button& pause = AddButton(canvas, "pause", {-25, -25}, {46, 46}, [&controller] {
        PlaySound("clickstart");
        controller.ShowPausePopUp();
    });
    // AddButton got no colour here, so the picture and its two faces are set by hand.
    pause.image = AddSprite(*pause.body, "hud/pause");
    pause.faces = {Art("hud/pause"), Art("hud/pause_down")};
    controller.inGamePauseObject = AddCornerButton(pause);
    pause.GetObject().Add<HudFade>();  // It stands over play.
    AddFeedbackButton(pause);
    AddParametersButton(pause);
    controller.inTitlePauseObject = AddCornerButton(AddRoundButton(
        canvas, "options", {-28, -28}, "purple", "icon/settings", PopUpController::OptionsPressed));

    Object& container = AddSheet(canvas, "pop-ups");
    // On the container, not the canvas: a slide carries the bricks and the pop-ups, while the
    // overlay and the corner buttons stay put.
    controller.animator = container.Add<Animator>();
    AddSlides(*controller.animator, controller.offset);
    controller.bricksOverlay = container.AddChild(Bricks);
    AddPopUps(container, controller);

    Object& guard = AddSheet(canvas, "slide guard");
    guard.Add<HitArea>();
    // Refers to the animator that plays the slides. The guard lies outside the container, so it
    // does not slide along.
    guard.Add<SlideGuard>().slides = controller.animator;
}

void AddReadyBanner(Object& canvas, Transition& transition) {
    Object& object = canvas.AddChild("ready", {0, 50});
    object.SetActive(false);
    Object& word = AddIcon(object, "title/ready", {0, 0});
    auto& animator = object.Add<Animator>();
    // The word reaches full size at 0.35 seconds, and the level starts loading a tenth of a second
    // later. "Proceed" begins at scale 1, where this clip ends; otherwise the word would jump.
    animator.AddClip("Start", 0.45f)
        .Scale(word, {{0, 0}, {0.35f, 1, Ease::OutBack}})
        .Opacity(word, {{0, 1}})
        .Event(0.45f, [&transition] { transition.StartLoadingGameLevel(); });
    // The word is gone at 1.5 seconds. The last second is a pause before the timer starts and the
    // banner goes inactive.
    animator.AddClip("Proceed", 2.5f)
        .Scale(word, {{0, 1}, {1.2f, 1.08f}, {1.5f, 0, Ease::InBack}})
        .Event(2.5f, Transition::EnableGameTimer)
        .SetActive(2.5f, object, false);
    transition.readyObject = object;
    transition.readyAnimator = animator;
}

void AddGameOverBanner(Object& canvas, Transition& transition) {
    Object& object = canvas.AddChild("game over");
    object.SetActive(false);
    Object& words = AddIcon(object, "title/game_over", {0, 600});
    auto& animator = object.Add<Animator>();
    // Drops the words from 460 to 60, the height at which "ProceedGameOver" takes over; change the
    // two together.
    animator.AddClip("Start", 0.9f)
        .Move(words, {{0, {0, 460}}, {0.9f, {0, 60}, Ease::OutBounce}})
        .Scale(words, {{0, 1}});
    animator.AddClip("ProceedGameOver", 3.1f)
        .Move(words, {{0, {0, 60}}, {0.6f, {0, 20}}})
        .Scale(words, {{0, 1}, {2.7f, 1.12f}, {3.05f, 0, Ease::InBack}})
        .SetActive(3.1f, object, false);
    transition.gameOverObject = object;
    transition.gameOverAnimator = animator;
}

void AddWipe(Object& canvas) {
    auto& transition = canvas.AddChild("wipe").Add<Transition>();
    transition.canvas = canvas;
    transition.titleRootPrefab = TitleScreen;
    transition.gameRootPrefab = GameRoot;
    transition.tilePrefab = [](Object& tile) { AddSprite(tile, "ui/tile"); };
    // Needs the controller and its bricks, both made by AddPopUpStack.
    transition.bricksAnimator = canvas.Get<PopUpController>()->bricksOverlay->Get<Animator>();
    AddReadyBanner(canvas, transition);
    AddGameOverBanner(canvas, transition);

    transition.blocker = AddSheet(canvas, "blocker");
    transition.blocker->Add<HitArea>();
    transition.blocker->SetActive(false);
}

void Flash(Object& object) {
    AddCover(object, WHITE);
    // Invisible at rest: the clip leaps to 0.85 and fades back to this value.
    object.opacity = 0;
    object.Add<ScreenFlash>();
    object.Add<Animator>()
        .AddClip("Flash", 0.4f)
        .Opacity(object, {{0, 0.85f}, {0.4f, 0, Ease::OutQuad}});
}

}  // namespace

void Interface(Object& canvas) {
    canvas.name = "interface";
    canvas.Add<Canvas>().SetLayer("Interface", INTERFACE_ORDER);
    canvas.Add<SetCanvasScalingRight>();
    canvas.Add<Menus>();

    AddPopUpStack(canvas);
    AddSheet(canvas, "loose pop-ups").Add<SetMainCanvasScript>();
    AddWipe(canvas);
    AddServiceScreens(canvas);
    canvas.AddChild(Flash);
}

void NotchCover(Object& object) {
    // From the object down to the top of the reference view.
    constexpr float FOOT = -152, PLANK = 20;
    constexpr int ROWS = 4;
    object.name = "notch cover";
    object.Add<TopScreenCover>();
    object.Add<SortingGroup>().SetLayer("HUD", -1);
    AddBricks(object, 176, ROWS);
    // The image is placed by its centre, so half the plank is added to FOOT: it spans -152 to
    // -132, and its lower edge meets FOOT.
    AddImage(object, "ui/plank", {0, FOOT + PLANK / 2}, {640, PLANK});
}

Template WorldCentredSheet(Object& model) {
    // Keeps a handle to the model, as the template may run long after this call.
    return [model = Handle<Object>(model)](Object& sheet) {
        sheet.Add<UISetElementSize>().copySizeFrom = model;
    };
}

Template CallbackRelay(const std::function<void()>& first, float seconds,
                       const std::function<void()>& second) {
    // Copies both functions and the delay, since the references may be dead by the time the
    // template runs.
    return [=](Object& object) {
        auto& relay = object.Add<CustomCallback>();
        relay.noParamsCallback = {first};
        relay.noParamsCallback2 = {second};
        relay.dontDestroyOnLoad = true;
        object.Add<Animator>()
            .AddClip("Play", seconds)
            .Event(0, [&relay] { relay.CallNoParamsCallback(); })
            .Event(seconds, [&relay] { relay.CallNoParamsCallback2(); });
    };
}

}  // namespace rune
