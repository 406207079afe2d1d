/*
 * Fills in a mission's briefing, lets the player sign it with a drawn line, and starts the game
 * from it. SetUp copies the texts and pictures of the last played level into the panels. While
 * camEnabled is set, MapLineDrawing records the pointer's path from a press to its release, which
 * calls ButtonPressed. That ends the signing and sets off the stamp animation; StartTheGame wipes
 * to the game scene.
 */
#include "frontend/map/mission_pop_up.h"

#include <span>
#include <stdexcept>

#include "frontend/transition.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/text.h"
#include "platform/input/pointer.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "player/campaign.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

/// From the bottom left of the signature's area.
constexpr Vec2 PEN_START{20, 17}, PEN_START_ON_SMALL_CANVAS{8, 17};

}  // namespace

void MissionPopUpController::SetUp() {
    const SaveData::LEVEL_INFO& slot = SaveData::levels.at(SaveData::lastPlayedLevel);
    documentImage->sprite = Random::Pick(documentSprites);
    kingImage->sprite = kingPortraits.at(static_cast<int>(slot.portrait));
    kingText->text = slot.kingText;
    titleText->text = TitleOfLevel(slot.levelName);

    const std::array words{&slot.text1, &slot.text2, &slot.text3};
    // Copies as many texts as the layout has panels, so with two panels text3 goes unread.
    const auto fill = [&words](std::span<const Handle<Text>> texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->text = *words[i];
    };
    switch (slot.layout) {
        case SaveData::LAYOUT::ONE_PANEL: fill(set1Texts); break;
        case SaveData::LAYOUT::TWO_PANELS: fill(set2Texts); break;
        case SaveData::LAYOUT::THREE_PANELS: fill(set3Texts); break;
        default: throw std::out_of_range("Unrecognized layout value!");
    }
    // The switch has already thrown for an unknown value, so no set is touched in that case.
    const auto layout = static_cast<std::size_t>(slot.layout);
    for (std::size_t i = 0; i < sets.size(); ++i) sets[i]->SetActive(i == layout);
}

void MissionPopUpController::ButtonPressed() {
    MapLineDrawing::camEnabled = false;
    Tween::KillAll(GetObject());
    Log("button pressed");
    Transition::instance->BlockPresses();
    Get<Animator>()->SetTrigger("stamp");
}

void MissionPopUpController::StartTheGame() {
    Transition::instance->WipeToScene("game");
}

void MapLineDrawing::FinishDrawing() {
    MissionPopUpController::instance->ButtonPressed();
}

void MapLineDrawing::OnActivated() {
    holding = false;
    Get<LineRenderer>()->points.clear();
}

void MapLineDrawing::OnFrame() {
    if (!camEnabled) return;
    if (Pointer::WentDown()) {
        // A press that hits no button starts a signature; one on a Button leaves holding false,
        // and its release signs nothing.
        holding = !dynamic_cast<Button*>(HitArea::Pressed());
        initialClickWorldPos = Pointer::World();
        if (holding) PlaySound("scribbling");
    }
    // The release that opened the briefing had no press here, and signs nothing.
    if (!holding) return;
    if (Pointer::WentUp()) {
        holding = false;
        return FinishDrawing();
    }
    std::vector<Vec2>& points = Get<LineRenderer>()->points;
    if (points.empty() || points.back() != PenPosition()) points.push_back(PenPosition());
}

Vec2 MapLineDrawing::PenPosition() const {
    const Vec2 start = canvas->localScale.x < 1 ? PEN_START_ON_SMALL_CANVAS : PEN_START;
    // Only movement since the press counts: pressed at (100, 50) and now at (130, 60), the pointer
    // puts the pen (30, 10) from its start.
    return Pointer::World() - initialClickWorldPos + GetObject().LocalRect().min + start;
}

}  // namespace rune
