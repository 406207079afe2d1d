/*
 * Builds the mission sheet: a scroll with a title, a speaker, sets of text panels, a place to sign
 * and a seal. Texts and portrait start out empty, and MissionPopUpController receives handles to
 * them. The clip "enter" calls its SetUp as the scroll slides in, and "stamp" brings down the seal
 * and then starts the game. Everything on the scroll is a child of it, so it all moves along.
 */
#include <fmt/core.h>

#include "frontend/map/map_loader.h"
#include "frontend/map/mission_pop_up.h"
#include "frontend/menus.h"
#include "player/sound_manager.h"
#include "templates/map/campaign.h"
#include "templates/menus/ui_kit.h"

namespace rune {
namespace {

constexpr Vec2 PLACE{0, -8};
constexpr Color FADED_INK = Color::Hex(0xb08a6a);

void AddSpeaker(Object& document, MissionPopUpController& mission) {
    // The place of a name in this list becomes its index in kingPortraits, so changing the order
    // changes who speaks.
    for (const char* name :
         {"classic_king", "troll", "beaver", "joker", "orc", "skeleton", "fairy", "red_nose"}) {
        mission.kingPortraits.push_back(Art(fmt::format("portrait/{}", name)));
    }
    constexpr Vec2 SPEECH{52, 124}, SPEECH_SIZE{150, 104};
    Object& speech = AddImage(document, "ui/card", SPEECH, SPEECH_SIZE).GetObject();
    mission.kingText = AddCaption(speech, "", {2, 2}, 13, {128, 84});
    // The tail tucks under the portrait's ring, toward the king's mouth.
    AddPart(speech, "briefing/tail", {-SPEECH_SIZE.x / 2, -10});
    // Starts without a picture. It shares layer and order with the tail, so it has to be added
    // after it.
    mission.kingImage = AddPart(document, "", {-76, 124});
    Sway(*mission.kingImage, 2, 3);
}

/// One panel for each of its texts.
Object& AddPanelSet(Object& document, std::span<Handle<Text>> texts) {
    constexpr float HEIGHT = 168, GAP = 6;
    const auto panels = static_cast<float>(texts.size());
    // The sets lie on the same spot of the scroll, so one at a time can be read.
    Object& set = document.AddChild(fmt::format("set{}", texts.size()), {0, -24});
    const float pitch = HEIGHT / panels;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Centres the column on the set. Three texts give a pitch of 56, panels 50 high at 56, 0
        // and -56, and font size 15. A single text gives one panel at 0, 162 high, with size 21.
        const float y = (HEIGHT - pitch) / 2 - pitch * static_cast<float>(i);
        Object& well = AddImage(set, "ui/inset", {0, y}, {246, pitch - GAP});
        AddIcon(well, "icon/star", {-103, 0}, 0.75f);
        const float fontSize = 24 - 3 * panels;
        texts[i] = AddCaption(well, "", {14, 0}, fontSize, {200, pitch - 2 * GAP});
    }
    return set;
}

void AddSignature(Object& document, Object& canvas) {
    Object& area = document.AddChild("signature", {-20, -158});
    area.size = {200, 50};
    AddImage(area, "ui/white", {0, -20}, {200, 2}).color = FADED_INK;
    AddCaption(area, "Sign with a scribble", {0, -32}, 14).color = FADED_INK;
    Sway(AddPart(document, "briefing/quill", {92, -178}), 6, 1.4f);

    auto& line = area.Add<LineRenderer>();
    // The points are relative to the signature area, so the scribble stays on the scroll when the
    // stamp shakes it.
    line.inWorldSpace = false;
    line.pens = {{.width = 3, .color = Color::Hex(0x34418f)}};
    area.Add<MapLineDrawing>().canvas = canvas;
}

}  // namespace

void Briefing(Object& sheet) {
    auto& mission = sheet.Add<MissionPopUpController>();
    // The shade belongs to the sheet and not to the scroll, so it stays in place while the scroll
    // slides.
    AddShade(sheet);
    mission.documentSprites = {Art("briefing/scroll"), Art("briefing/scroll_stained")};
    mission.documentImage = AddPart(sheet, "briefing/scroll", PLACE);
    Object& document = *mission.documentImage;
    Object& ribbon = AddImage(document, "ui/ribbon", {0, 212}, {250, 44});
    mission.titleText = AddLabel(ribbon, "", {0, 4}, 21);
    mission.titleText->GetObject().size = {186, 0};
    AddSpeaker(document, mission);
    mission.sets = {AddPanelSet(document, mission.set1Texts),
                    AddPanelSet(document, mission.set2Texts),
                    AddPanelSet(document, mission.set3Texts)};
    // The sheet must already hang below its canvas here, because the parent is dereferenced at
    // once.
    AddSignature(document, *sheet.Parent());
    sheet.Add<WayBack>().button = AddRoundButton(document, "close", {132, 246}, "red", "icon/close",
                                                 [] { MapLoader::instance->CloseBriefing(); });
    Object& seal = AddPart(document, "briefing/seal", {84, -156});

    auto& animator = sheet.Add<Animator>();
    animator.defaultClip = "enter";
    // SetUp runs at time 0, while the scroll is still 620 units down. The seal stays hidden, and
    // OutBack carries the scroll a little past its place before it settles.
    animator.AddClip("enter", 0.45f)
        .Event(0, [&mission] { mission.SetUp(); })
        .Opacity(seal, {{0, 0}})
        .Move(document, {{0, {0, -620}}, {0.45f, PLACE, Ease::OutBack}});
    // The seal shrinks from 3.5 times its size and hits at 0.22 seconds. The sound and the 7 unit
    // knock of the scroll begin at that same moment, so these times must change together. The game
    // starts when the clip ends.
    animator.AddClip("stamp", 0.6f)
        .Opacity(seal, {{0, 0}, {0.1f, 1}})
        .Scale(seal, {{0, 3.5f}, {0.22f, 0.9f, Ease::InCubic}, {0.34f, 1}})
        .Move(document, {{0.22f, PLACE}, {0.26f, PLACE - Vec2(0, 7)}, {0.4f, PLACE}})
        .Event(0.22f, [] { PlaySound("wizard_impact"); })
        .Event(0.6f, MissionPopUpController::StartTheGame);
}

}  // namespace rune
