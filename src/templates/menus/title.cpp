/*
 * Builds the intro and the title screen, each a tree of objects with timed clips on its root. The
 * intro's clip plays by itself and ends by loading the title. The title has two clips: "Title"
 * brings everything in and then calls SetReady, and "StartGame" sends the wizard from the wall up
 * to the menu's panel while the menus start. Endless motions such as Bob, Sway and Pulse sit on
 * children of what the clips move, so that the two don't overwrite each other.
 */
#include "frontend/title.h"

#include "game/core/game_camera.h"
#include "platform/graphics/atlas_hold.h"
#include "platform/graphics/line_renderer.h"
#include "platform/ui/canvas.h"
#include "templates/game/parts.h"
#include "templates/menus/interface.h"
#include "templates/menus/ui_kit.h"

namespace rune {
namespace {

constexpr Vec2 LOGO{0, 204};
/// The top of the mode-select panel.
constexpr Vec2 WIZARD_PERCH{0, 8};
constexpr float WIZARD_SCALE = 1.5f;

Object& AddLoopingPart(Object& parent, Vec2 position, AnimBase::Entries frames) {
    Object& part = AddPart(parent, "", position);
    auto& anim = part.Add<LoopingAnim>();
    anim.genericAnim = std::move(frames);
    anim.ignoreTimescale = true;
    return part;
}

Object& AddWizard(Object& parent) {
    Object& wizard = parent.AddChild("host");
    // `dress` reads the costume when it is called, so dressing him again picks up a costume chosen
    // since. The body is a still, the last frame of the idle sheet; the head is a part of its own,
    // 20 higher, which blinks and bobs over it.
    wizard.Add<TitleWizard>().dress = [](Object& figure) {
        const WIZARD costume = ShownCostume();
        AddLoopingPart(figure, {0, 0}, {{1, Frames(CostumeSheet(costume) + "idle").back().sprite}});
        Bob(AddLoopingPart(figure, {0, 20}, BlinkingHead(costume)), {0, 1.5f}, 1.4f);
    };
    return wizard;
}

Object& AddFloatingKnight(Object& parent, std::string_view knight, std::string_view balloon,
                          float seconds) {
    Object& carrier = parent.AddChild("floating knight");
    Object& swing = carrier.AddChild("swing");
    auto& rope = swing.Add<LineRenderer>();
    // The points are then relative to the swing, and the rope turns along with it.
    rope.inWorldSpace = false;
    rope.points = {{0, -18}, {0, -56}};
    rope.pens = ROPE_PENS;
    AddLoopingPart(swing, {0, -60}, Frames(knight, 5));
    AddIcon(swing, balloon, {0, 0});
    Sway(swing, 5, seconds);
    Bob(swing, {0, 8}, seconds * 1.3f);
    return carrier;
}

}  // namespace

void IntroScreen(Object& root) {
    root.name = "intro";
    root.Add<Canvas>().SetLayer("Interface", 20);
    AddCover(root, INK);
    Object& glow = AddIcon(root, "ui/glow", {0, 30}, 5);
    glow.Get<SpriteRenderer>()->color = Color::Hex(0x8f52e8, 0.6f);
    Object& seal = AddIcon(root, "title/seal", {0, 30});
    Object& quill = AddIcon(root, "title/quill", {0, 0});
    Object& maker = AddIcon(root, "title/maker", {0, -46});

    auto& intro = root.Add<Intro>();
    intro.mainIntroObject = root;
    auto& animator = root.Add<Animator>();
    animator.defaultClip = "Intro";
    // Sounds and keys share their times, so move them together: the seal hits its smallest size at
    // 1.05 with the impact, and the maker's name starts to grow at 1.3 with the pop. The last
    // event sits at the clip's very end, so a change of length must move it too.
    animator.AddClip("Intro", 2.6f)
        .Opacity(quill, {{0, 0}, {0.15f, 1}})
        .Move(quill, {{0.1f, {-50, 30}},
                      {0.25f, {-30, 0}},
                      {0.4f, {-15, 34}},
                      {0.55f, {5, 0}},
                      {0.7f, {25, 32}},
                      {0.95f, {-16, 12}}})
        .Opacity(seal, {{0.85f, 0}, {0.95f, 1}})
        .Scale(seal, {{0.85f, 2.6f}, {1.05f, 0.92f, Ease::InQuad}, {1.2f, 1}})
        .Opacity(glow, {{1, 0}, {1.2f, 1}})
        .Scale(maker, {{1.3f, 0}, {1.6f, 1, Ease::OutBack}})
        .Event(0.1f, Intro::ScribbleSound)
        .Event(1.05f, Intro::ImpactSound)
        .Event(1.3f, Intro::PopSound)
        .Event(1.5f, Intro::PellmarSound)
        .Event(2.6f, [&intro] { intro.LoadTitle(); });
}

void TitleScreen(Object& root) {
    root.name = "title";
    // The costume's atlas depends on what the player wears, so its name is looked up through the
    // idle sprite.
    root.Add<AtlasHold>().atlases = {"ui", "play",
                                     Art(CostumeSheet(ShownCostume()) + "idle")->page->atlas};
    auto& title = root.Add<Title>();
    root.AddChild(TitleScenery, {0, FLOOR_Y});

    Object& canvas = root.AddChild("canvas");
    canvas.Add<Canvas>().SetLayer("Interface");
    title.foreground = canvas;
    Object& rays = AddIcon(canvas, "title/rays", {0, 55});
    Spin(rays, 50);
    Object& left = AddFloatingKnight(canvas, "knight/plain/idle", "balloon/s/face", 3.1f);
    Object& right = AddFloatingKnight(canvas, "knight/raider/idle", "balloon/delta/face", 2.6f);
    Object& wizard = AddWizard(canvas);
    Object& logo = canvas.AddChild("logo");
    Bob(AddIcon(logo, "title/logo", {0, 0}), {0, -5}, 3.4f);
    auto& twinkles = AddSparkles(logo, "Interface");
    twinkles.area = {250, 120};
    twinkles.rate = 5;
    twinkles.playOnActivation = twinkles.unscaled = true;

    // The clips scale this holder while the label inside it pulses, so the prompt can grow from 0
    // without stopping the pulse.
    Object& prompt = canvas.AddChild("prompt", {0, -40});
    Pulse(AddLabel(prompt, "Tap to start", {0, 0}, 28), 1.08f, 1.2f);
    // It has no size of its own and nothing to see, but stretches over the whole canvas, so a tap
    // anywhere starts the game.
    AddButton(canvas, "start", {0, 0}, {0, 0}, [&title] { title.StartPressed(); })
        .GetObject()
        .stretch = {1, 1};
    title.menuCanvas = canvas.AddChild("menu");

    // The scenery stands at FLOOR_Y under the root, but the wizard is on the canvas; taking off
    // the camera's delta puts his feet on that floor.
    const Vec2 onTheWall{0, FLOOR_Y - GameCamera::delta};
    auto& animator = root.Add<Animator>();
    // Tracks with a single key put the wizard and the rays in their places at once. They also undo
    // what "StartGame" does to them if this clip plays again.
    animator.AddClip("Title", 1.1f)
        .Move(logo, {{0, LOGO + Vec2(0, 260)}, {0.8f, LOGO, Ease::OutBounce}})
        .Move(left, {{0, {-116, 460}}, {1.1f, {-116, 104}, Ease::OutCubic}})
        .Move(right, {{0.1f, {116, 460}}, {1.1f, {116, 110}, Ease::OutCubic}})
        .Move(wizard, {{0, onTheWall}})
        .Scale(wizard, {{0, WIZARD_SCALE}})
        .Move(rays, {{0, LOGO}})
        .Opacity(rays, {{0.2f, 0}, {1.1f, 1}})
        .Scale(prompt, {{0.7f, 0}, {1, 1, Ease::OutBack}})
        .Event(0, Title::PlayChimes)
        .Event(0.3f, Title::PlayMusic)
        .Event(1.1f, [&title] { title.SetReady(); });
    // The first keys repeat where "Title" leaves things, so that nothing jumps. The wizard
    // squashes before he leaves at 0.08, stretches in flight, peaks 50 above the perch at 0.45 and
    // lands at 0.62; the second squash follows at 0.66. A change to the path needs the same change
    // in the stretch.
    animator.AddClip("StartGame", 0.75f)
        .Scale(prompt, {{0, 1}, {0.2f, 0, Ease::InBack}})
        .Move(rays, {{0.1f, LOGO}, {0.6f, WIZARD_PERCH + Vec2(0, 45)}})
        .Move(wizard, {{0.08f, onTheWall},
                       {0.45f, WIZARD_PERCH + Vec2(0, 50), Ease::OutCubic},
                       {0.62f, WIZARD_PERCH, Ease::InQuad}})
        .Stretch(wizard, {{0, Vec2(WIZARD_SCALE)},
                          {0.08f, {1.65f, 1.3f}},
                          {0.2f, {1.35f, 1.7f}},
                          {0.6f, Vec2(WIZARD_SCALE)},
                          {0.66f, {1.65f, 1.33f}},
                          {0.75f, Vec2(WIZARD_SCALE)}})
        .Event(0, Title::PlayWoosh)
        .Event(0.2f, Title::StartMenus);
}

}  // namespace rune
