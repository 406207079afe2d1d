#include <limits>

#include <gtest/gtest.h>

#include "hand/figures.h"
#include "hand/hand.h"
#include "hand/stroke_reader.h"
#include "platform/input/steady_pointer.h"

namespace rune {
namespace {

using enum SHAPE;

bool IsAmong(SHAPE shape, std::initializer_list<SHAPE> shapes) {
    return std::ranges::find(shapes, shape) != shapes.end();
}

/// A pointer's positions, a frame apart, once round a circle begun at `hour` on a clock face.
Stroke Circle(float hour, bool clockwise, float radius, int frames) {
    constexpr float HOURS = 12;
    Stroke circle;
    for (int frame = 0; frame <= frames; ++frame) {
        const float turns = hour / HOURS + (clockwise ? 1.f : -1.f) * frame / frames;
        circle.push_back(Vec2{std::sin(2 * PI * turns), std::cos(2 * PI * turns)} * radius);
    }
    return circle;
}

class HandwritingTest : public testing::Test {
protected:
    int PercentRead(SHAPE shape, float size, int pointCount, float sloppiness) {
        constexpr int STROKES = 200;
        int read = 0;
        for (int i = 0; i < STROKES; ++i) {
            const Stroke stroke =
                Hand::Draw(shape, {30, -60}, size, pointCount, random, sloppiness);
            read += reader.Read(stroke) == shape;
        }
        return 100 * read / STROKES;
    }

    StrokeReader reader;
    RandomStream random{2024};
};

TEST_F(HandwritingTest, EveryGestureIsReadSmallOrLargeFastOrSlow) {
    ASSERT_EQ(Figures::Shapes().size(), 28u);
    for (const SHAPE shape : Figures::Shapes()) {
        const bool simple = IsAmong(shape, {VERT_LINE, HORIZ_LINE, DELTA, V});
        const bool everyday = simple || IsAmong(shape, {Z, GAMMA, LOOP});
        for (const float size : {everyday ? 50 : 80, 150, 300}) {
            for (const int pointCount : {simple ? 8 : 20, 200}) {
                EXPECT_GE(PercentRead(shape, size, pointCount, Hand::ORDINARY), 90)
                    << NameOf(shape) << ", size " << size << ", " << pointCount << " points";
            }
        }
    }
}

TEST_F(HandwritingTest, ATidyHandIsNeverMisread) {
    for (const SHAPE shape : Figures::Shapes()) {
        EXPECT_EQ(PercentRead(shape, 150, 24, Hand::TIDY), 100) << NameOf(shape);
    }
}

// Each row of the table holds only circles begun near its own start, so the eight rows cannot hold
// every start both ways. Of the 24 half-hours round the clock they read 15 begun anticlockwise
// (from half past nine round to two, and from four to six) and 19 clockwise (all but half past
// six to half past eight), each at both sizes and speeds but four o'clock clockwise, at three of
// the four. The rest are refused, never taken for another rune. Below, the whole hours.
TEST_F(HandwritingTest, ACircleIsReadFromTheStartsTheTableHoldsAndRefusedFromTheRest) {
    struct Start {
        float hour;
        bool clockwise;
        SHAPE read;
    };
    const Start starts[] = {
        {12, false, LOOP}, {1, false, LOOP}, {2, false, LOOP}, {3, false, NONE},  {4, false, LOOP},
        {6, false, LOOP},  {7, false, NONE}, {9, false, NONE}, {10, false, LOOP}, {11, false, LOOP},
        {12, true, LOOP},  {2, true, LOOP},  {3, true, LOOP},  {6, true, LOOP},   {7, true, NONE},
        {8, true, NONE},   {9, true, LOOP},  {11, true, LOOP},
    };
    for (const auto [hour, clockwise, read] : starts) {
        for (const float radius : {40.f, 100.f}) {
            for (const int frames : {40, 100}) {
                EXPECT_EQ(reader.Read(Circle(hour, clockwise, radius, frames)), read)
                    << "begun at " << hour << (clockwise ? " clockwise" : " anticlockwise")
                    << ", radius " << radius << ", " << frames << " frames";
            }
        }
    }
}

TEST_F(HandwritingTest, DoodlesAreRefused) {
    const Stroke star{{20, 0}, {50, 100}, {80, 0}, {0, 62}, {100, 62}, {20, 0}};
    const Stroke scrubbing{{0, 0},  {99, 9},  {0, 18}, {99, 27},
                           {0, 36}, {99, 45}, {0, 54}, {99, 63}};
    for (const Stroke& doodle : {star, scrubbing, Stroke{{5, 5}}, Stroke{}}) {
        EXPECT_EQ(reader.Read(doodle), NONE);
    }
}

TEST_F(HandwritingTest, WildCoordinatesDoNoLastingHarm) {
    using Limits = std::numeric_limits<float>;
    const float wild[] = {Limits::quiet_NaN(), Limits::infinity(), Limits::max(), 1e18f, -3e9f, 0};
    for (const float a : wild) {
        for (const float b : wild) reader.Read({{a, b}, {b, 0}, {-a, a}, {0, 0}, {b, -b}});
    }
    EXPECT_EQ(reader.Read({{0, 90}, {0, 30}, {wild[0], 0}, {0, 0}, {0, -90}}), VERT_LINE);
}

TEST(SteadyPointerTest, IgnoresTremorAndTrailsAMove) {
    SteadyPointer pointer;
    pointer.Reset({10, 10});
    EXPECT_EQ(pointer.Follow({12, 7}), Vec2(10, 10));
    EXPECT_NEAR(Distance(pointer.Follow({50, 10}), {50 - SteadyPointer::LEASH, 10}), 0, 1e-4);
}

}  // namespace
}  // namespace rune
