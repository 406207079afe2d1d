/*
 * Drives buttons, a scroll list, a slider, a text field and wrapped text through reported input.
 * The tests hang their widgets on one canvas owned by the fixture, report the pointer in viewport
 * coordinates converted from world ones, and let frames run between reports. Button clicks are
 * counted in the fixture.
 */
#include "platform/graphics/camera.h"
#include "platform/graphics/stack.h"
#include "platform/input/keyboard.h"
#include "platform/input/pointer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_list.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "support/engine_test.h"

namespace rune {
namespace {

struct InterfaceTest : EngineTest {
    InterfaceTest() { canvas.Add<Canvas>(); }

    template <class T>
    T& AddWidget(Object& parent, Vec2 position, Vec2 size) {
        Object& object = parent.AddChild("widget", position);
        // Set before T is added, so that a hook run by Add already finds the size.
        object.size = size;
        return object.Add<T>();
    }

    static void Drag(Vec2 from, Vec2 to) {
        Pointer::ReportPress(Camera::WorldToViewport(from));
        // A frame runs before each move, so the press is seen while the pointer is still at
        // `from`.
        for (int i = 1; i <= 10; ++i) {
            RunFrames(1);
            Pointer::ReportMove(
                Camera::WorldToViewport(Lerp(from, to, static_cast<float>(i) / 10)));
        }
        RunFrames(20);
        Pointer::ReportRelease(Camera::WorldToViewport(to));
        RunFrames(1);
    }
    static void Tap(Vec2 at) { Drag(at, at); }

    Object& canvas = NewObject();
    int clicks = 0;
};

TEST_F(InterfaceTest, TapsInsideOneFrameAreAllSeen) {
    AddWidget<Button>(canvas, {0, 0}, {50, 50}).onClick = [&] { ++clicks; };
    // Both taps are reported before a frame runs, so the second must not overwrite the first.
    for (int i = 0; i < 2; ++i) {
        Pointer::ReportPress({0.5f, 0.5f});
        Pointer::ReportRelease({0.5f, 0.5f});
    }
    RunFrames(1);
    EXPECT_TRUE(Pointer::WentDown() && Pointer::WentUp());
    RunFrames(3);
    EXPECT_EQ(clicks, 2);
}

TEST_F(InterfaceTest, AButtonNeedsPressAndReleaseOnItAndNothingOverIt) {
    auto& button = AddWidget<Button>(canvas, {-30, -30}, {50, 50});
    // Counted from the canvas's upper right corner, which puts the button under (130, 255) and not
    // at the origin.
    button.GetObject().anchor = {1, 1};
    button.onClick = [&] { ++clicks; };
    Drag({130, 255}, {0, 0});
    Drag({0, 0}, {130, 255});
    EXPECT_EQ(clicks, 0);
    Tap({130, 255});
    EXPECT_EQ(clicks, 1);

    // Stretched over the canvas and added after the button, this area lies on top and takes the
    // tap.
    AddWidget<HitArea>(canvas, {0, 0}, {0, 0}).GetObject().stretch = {1, 1};
    Tap({130, 255});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, DraggingAListScrollsItInsteadOfClicking) {
    // Switched off while it is built, so that the list does not wake before it has its content.
    canvas.SetActive(false);
    auto& list = AddWidget<ScrollList>(canvas, {0, 0}, {100, 100});
    list.GetObject().Add<Mask>();
    list.content = list.GetObject().AddChild("content");
    list.content->size = {100, 300};
    AddWidget<Button>(*list.content, {0, 0}, {100, 300}).onClick = [&] { ++clicks; };
    canvas.SetActive(true);

    Drag({0, -40}, {0, 40});
    EXPECT_NEAR(list.Scroll(), 80, 1);
    Tap({0, -80});  // The button reaches here, but the mask does not.
    EXPECT_EQ(clicks, 0);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, SlidersAndFieldsTakeInput) {
    auto& slider = AddWidget<Slider>(canvas, {0, 100}, {100, 20});
    slider.max = 2;
    // The slider spans x from -50 to 50, so 25 is three quarters of the way: 0.75 * 2 = 1.5. The
    // pointer ends 100 below it and is still followed.
    Drag({0, 100}, {25, 0});
    EXPECT_NEAR(slider.value, 1.5f, 0.01);

    auto& field = AddWidget<TextField>(canvas, {0, 0}, {100, 20});
    const auto type = [](const char* text) {
        Keyboard::nextFrame.typed = text;
        RunFrames(1);
    };
    type("unheard");
    Tap({0, 0});
    // The backspace must take away the whole é, which is more than one byte in UTF-8.
    type("café\bs");
    Tap({0, -100});
    type("unheard");
    EXPECT_EQ(field.text, "cafs");
}

TEST_F(InterfaceTest, TextWrapsAndShrinksToFitWhateverItSays) {
    auto& text = AddWidget<Text>(canvas, {0, 0}, {120, 60});
    text.wrap = true;
    for (const std::string& content :
         {std::string("Knights are coming down on balloons"), std::string(2000, 'W'),
          std::string("\xff\xe2\x82 <sprite=9\n\n")}) {
        text.text = content;
        EXPECT_LE(text.Measure().x, 120);
        EXPECT_LE(text.Measure().y, 60);
        // Without a lower bound, text that fits by vanishing would pass.
        EXPECT_GT(text.Measure().y, text.fontSize);
    }
}

}  // namespace
}  // namespace rune
