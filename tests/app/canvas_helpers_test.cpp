/*
 * Tries a few small templates together on a tall, narrow screen: a notch cover, a centred sheet, a
 * relay of two callbacks and the fire line. They are set up in one level, watched frame by frame,
 * and then the scene is left to see what that sets off.
 */
#include "game/core/game_camera.h"
#include "platform/animation/animator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"
#include "templates/menus/interface.h"

namespace rune {
namespace {

using CanvasHelpers = GameTest;

TEST_F(CanvasHelpers, TheSparePartsWorkOnAScreenWithANotch) {
    // The fixture puts the screen back as it found it.
    Screen::width = 1080;
    Screen::height = 2340;
    StartEmptyLevel();
    // The rest has meaning only if the screen is taller than the reference view.
    ASSERT_LT(GameCamera::delta, 0);

    Object& canvas = *Scene::Find("hud");
    const Object& cover = Instantiate(NotchCover, GameController::Root());
    const Object& sheet = canvas.AddChild(WorldCentredSheet(canvas));
    std::string calls;
    const Handle<Object> relay =
        Instantiate(CallbackRelay([&] { calls += '1'; }, 1, [&] { calls += '2'; }));
    Object& fireLine = *GameController::instance->m_FireLine;
    EXPECT_FALSE(fireLine.IsActive());
    fireLine.SetActive(true);
    relay->Get<Animator>()->SetTrigger("Play");

    std::string blinks;
    for (int frame = 0; frame < 18; ++frame) {
        driver.Wait(1);
        blinks += fireLine.Get<SpriteRenderer>()->IsEnabled() ? '#' : '.';
    }
    // Five frames lit, six dark, six lit, then dark again.
    EXPECT_EQ(blinks, "#####......######.");
    const Object& plank = *cover.Children().back();
    // The plank's lower edge sits exactly on the top of the reference view.
    EXPECT_EQ(plank.Position().y - plank.size.y / 2, REFERENCE_VIEW.y / 2);
    EXPECT_EQ(sheet.Size(), canvas.Size());
    EXPECT_LT(Length(sheet.Position()), 0.01f);
    EXPECT_EQ(calls, "1");

    Scene::Load("title");
    driver.Wait(60);
    // The second callback comes after the level has been left.
    EXPECT_EQ(calls, "12");
}

}  // namespace
}  // namespace rune
