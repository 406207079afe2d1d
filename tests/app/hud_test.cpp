#include <climits>

#include "frontend/popups/pop_up_controller.h"
#include "game/core/game_camera.h"
#include "game/core/text_component.h"
#include "game/objects/balloon.h"
#include "platform/graphics/stack.h"
#include "support/game_test.h"

namespace rune {
namespace {

using HudTest = GameTest;
using Rune = BALLOON_SHAPE;

bool IsWithin(const Object* object, const Object& ancestor) {
    for (; object; object = object->Parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

TEST_F(HudTest, TheScoreAndThePauseButtonAreDrawnOverPlay) {
    StartEmptyLevel();
    const Vec2 corner = GameCamera::worldCameraTopRight;
    Spawn(ELEMENT::KING, {Rune::Z, Rune::V, Rune::S}, {0, corner.y - 40});
    Spawn(ELEMENT::REGULAR, {Rune::Z}, {corner.x - 25, corner.y - 30});
    Spawn(ELEMENT::EXPLODING_BARREL, {Rune::V}, {0, corner.y - 60});
    driver.Wait(2);

    const Object& score = GameController::instance->mainScoreText->GetObject();
    const Object& pause = *PopUpController::instance->inGamePauseObject;
    std::vector<StackEntry> stack;
    CollectStack(stack);
    int lastOfPlay = -1, firstOfHud = INT_MAX;
    for (int i = 0; i < std::ssize(stack); ++i) {
        const Object& object = stack[i].component->GetObject();
        if (object.GetInParents<FallingObject>() || object.GetInParents<Balloon>()) lastOfPlay = i;
        if (IsWithin(&object, score) || IsWithin(&object, pause))
            firstOfHud = std::min(firstOfHud, i);
    }
    ASSERT_GE(lastOfPlay, 0);
    ASSERT_LT(firstOfHud, INT_MAX);
    EXPECT_LT(lastOfPlay, firstOfHud);
}

}  // namespace
}  // namespace rune
