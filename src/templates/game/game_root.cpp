/*
 * Builds the object tree of a running game under one root. The GameController is made early
 * because the floor, the themes, the level rules, the HUD and the panels are then connected to it
 * by reference. The player's drawing and the tutorial's hand are templates of their own and share
 * the look of the magic line.
 */
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/line_drawing.h"
#include "game/core/spawn_controller.h"
#include "game/effects/effect_controller.h"
#include "game/hud/tutorial_controller.h"
#include "game/spells/spell_controller.h"
#include "platform/graphics/atlas_hold.h"
#include "platform/graphics/line_renderer.h"
#include "platform/physics/collider.h"
#include "recognition/shape_recognition.h"
#include "templates/game/parts.h"
#include "templates/kit.h"
#include "templates/map/campaign.h"
#include "templates/menus/ui_kit.h"

namespace rune {
namespace {

// Shared by the floor's collider and the fire line, so the glow covers the same width as the
// ground.
constexpr float FLOOR_WIDTH = 2000;

// Three strokes along one path, from a wide translucent glow to a thin core that takes no tint.
// The caller sets the layer if the default won't do.
LineRenderer& AddMagicLine(Object& object) {
    auto& line = object.Add<LineRenderer>();
    line.taper = 40;
    line.pens = {{.width = 30, .color = HALO.WithAlpha(0.7f), .glow = true},
                 {.width = 9, .color = MAGIC},
                 {.width = 4.5f, .tinted = false}};
    return line;
}

void Drawing(Object& object) {
    object.name = "drawing";
    object.Add<ShapeRecognition>();
    AddMagicLine(object);
    auto& sparks = AddSparkles(object, "DrawingLines", -1);
    sparks.scale = {0.6f, 1.2f};
    sparks.gravity = {0, -160};
    sparks.unscaled = true;

    // The wake plays on activation, so switching the tip on is enough to start its sparks.
    Object& tip = object.AddChild("tip");
    tip.SetActive(false);
    Spin(AddPart(tip, "effect/sparkle", {0, 0}, "DrawingLines", 2), 1.2f);
    auto& wake = AddSparkles(tip, "DrawingLines", 1);
    wake.rate = 45;
    wake.playOnActivation = wake.unscaled = true;
    object.Add<LineDrawing>().tip = tip;
}

/// A glowing strip along the floor, which the controller blinks while it is switched on.
Object& AddFireLine(Object& root) {
    auto& line = AddImage(root, "effect/line_glow", {0, FLOOR_Y}, {FLOOR_WIDTH, 36});
    line.color = Color::Hex(0xff7a1f);
    line.SetLayer("Effects");
    line.GetObject().SetActive(false);
    return line;
}

void Tutorial(Object& object) {
    object.name = "tutorial";
    auto& tutorial = object.Add<TutorialController>();
    tutorial.fade = AddCover(object, INK.WithAlpha(0), "Dim");

    auto& hand = AddPart(object, "", {0, 0}, "Tutorial", 1).GetObject().Add<TutorialAnim>();
    // A single entry without a picture keeps the hand out of sight while the idle clip plays.
    hand.tutorialIdleAnim = {{2, nullptr}};
    hand.tutorial1Anim = hand.tutorial2Anim =
        Frames("hud/hand", 3) + Frames("hud/hand_down", 13) + Frames("hud/hand", 3);
    // The first path runs down to a point and up again, a V; the second is the same stroke upside
    // down.
    hand.path1 = {{-50, -25}, {0, -125}, {50, -25}};
    hand.path2 = {{-50, -125}, {0, -25}, {50, -125}};
    hand.trail = AddMagicLine(object);
    hand.trail->SetLayer("Tutorial");
    tutorial.anim = hand;
}

}  // namespace

void GameRoot(Object& root) {
    // Names the atlases before anything below asks for a picture.
    root.Add<AtlasHold>().atlases = {"play", "spells", "ui"};
    Object& controller = root.AddChild("controller");
    auto& game = controller.Add<GameController>();
    controller.Add<SpawnController>();
    root.AddChild("effects").Add<EffectController>();
    root.AddChild("spells").Add<SpellController>();

    game.floorColliderObject = root.AddChild("floor");
    game.floorColliderObject->Add<Collider>().size = {FLOOR_WIDTH, 20};
    game.m_FireLine = AddFireLine(root);

    AddThemes(root, game);

    root.AddChild(HorseAndCart);
    root.AddChild(Drawing);
    root.AddChild(Tutorial);
    root.AddChild(Book);
    root.AddChild(FairyContinue);
    AddLevelRules(root, game);

    AddHud(root, game);
    // Tests the same condition as AddHud, so a level with a star bar also gets the campaign's
    // result. Level::instance must be set before this runs.
    if (Level::instance->HasStars()) AddCampaignResult(root, game);
    AddFeedbackPanel(root, game);
    AddSettingsPanel(root, game);
}

}  // namespace rune
