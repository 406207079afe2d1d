#include "platform/window/picture_fit.h"

#include <gtest/gtest.h>

namespace rune {
namespace {

constexpr float TABLET = 3.f / 4;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST(PictureFit, AWindowWiderThanTheArtShowsItsMiddle) {
    struct Case {
        Vec2 window, picture;
    };
    const Case cases[]{
        {{640, 1140}, {640, 1140}},  // phones keep their whole screen
        {{1080, 2400}, {1080, 2400}},
        {{1536, 2048}, {1536, 2048}},  // a tablet is exactly as wide as the art
        {{1920, 1080}, {810, 1080}},   // a desktop shows a tablet's shape
        {{1000, 1000}, {750, 1000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PictureFor(c.window, TABLET), c.picture) << c.window.x << "x" << c.window.y;
    }
    EXPECT_EQ(PictureFor({1920, 1080}, 0), Vec2(1920, 1080));
}

TEST(PictureFit, ThePointerMapsThroughTheFitAfterAResize) {
    // Opened at 1920x1080 the picture is 810x1080, in the middle, with the frame at both sides.
    const Vec2 picture = PictureFor({1920, 1080}, TABLET);
    ExpectNear(WindowToViewport({555, 1080}, {1920, 1080}, picture), {0, 0});
    ExpectNear(WindowToViewport({1365, 0}, {1920, 1080}, picture), {1, 1});
    ExpectNear(WindowToViewport({960, 540}, {1920, 1080}, picture), {0.5f, 0.5f});
    EXPECT_LT(WindowToViewport({100, 540}, {1920, 1080}, picture).x, 0) << "the frame is outside";

    // Made tall and narrow, the same picture fills the width, with the frame above and below.
    const Rect tall = Letterbox({640, 1140}, picture);
    ExpectNear(tall.min, {0, 570 - 640 * 4 / 3.f / 2});
    ExpectNear(tall.Size(), {640, 640 * 4 / 3.f});
    ExpectNear(WindowToViewport({320, 570}, {640, 1140}, picture), {0.5f, 0.5f});
    ExpectNear(WindowToViewport({0, tall.max.y}, {640, 1140}, picture), {0, 0});
    ExpectNear(WindowToViewport({640, tall.min.y}, {640, 1140}, picture), {1, 1});

    // A portrait picture in a landscape window keeps its shape, between two frames.
    const Rect wide = Letterbox({1920, 1080}, {640, 1140});
    EXPECT_NEAR(wide.Size().x / wide.Size().y, 640 / 1140.f, 1e-5f);
    ExpectNear(wide.Center(), {960, 540});
}

}  // namespace
}  // namespace rune
