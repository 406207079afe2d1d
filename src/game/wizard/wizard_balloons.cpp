/*
 * Keeps a row of balloon objects in step with selectedShapes, whose size is the number of balloons
 * left. When ProcessShape gets the front shape it drops one entry, destroys the row and rebuilds
 * it with new shapes; other shapes change nothing. Losing the last balloon ends the run as failed.
 */
#include "game/wizard/wizard_balloons.h"

#include <utility>

#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/effects/effect_controller.h"
#include "platform/core/random.h"
#include "player/sound_manager.h"
#include "recognition/shape_recognition.h"

namespace rune {
namespace {

constexpr float SPACING = 50;

}  // namespace

void WizardBalloons::ProcessShape(SHAPE shape) {
    if (selectedShapes.empty() || shape != selectedShapes.front()) return;
    EffectController::instance->Create(Prefabs().balloonPopEffectPrefab, Position());
    PlaySound("balloon_explosion");
    // Only the count matters, because RecreateWizardBalloons replaces all the shapes: three
    // balloons become two with a new draw, whichever entry goes.
    selectedShapes.pop_back();
    ClearAndDestroyWizardBalloons();
    RecreateWizardBalloons();
    if (selectedShapes.empty()) GameController::KillWizard(GameController::FAILED);
}

void WizardBalloons::ReselectShapes() {
    selectedShapes = Random::PickDistinct(availableShapes, selectedShapes.size());
}

void WizardBalloons::RecreateWizardBalloons() {
    ReselectShapes();
    for (std::size_t i = 0; i < selectedShapes.size(); ++i) {
        const BALLOON_SHAPE face =
            i == 0 ? ShapeRecognition::GetBalloonShapeFromShape(selectedShapes[0])
                   : BALLOON_SHAPE::INDESTRUCTIBLE;
        Object& balloon = GetObject().AddChild(Prefabs().wizardBalloonPrefab,
                                               {SPACING * static_cast<float>(i), 0});
        balloon.Get<SpriteRenderer>()->sprite = ObjectHelper::GetBallonShapeSprite(face);
        createdBalloons.emplace_back(balloon);
    }
}

void WizardBalloons::ClearAndDestroyWizardBalloons() {
    // The exchange empties the list first, so the rebuild that follows starts from no balloons.
    for (Object* balloon : std::exchange(createdBalloons, {})) balloon->Destroy();
}

}  // namespace rune
