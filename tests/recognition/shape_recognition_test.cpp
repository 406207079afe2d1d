/*
 * Feeds strokes to the recogniser and checks each stage: resampling, the angles and crossings
 * measured, the choice of the cheapest template, and the template text written for authors. Draw
 * runs the whole sequence of Init, Add for each point, and Evaluate; registered templates and the
 * extent outlast Init, so a test can draw repeatedly. The last tests check the angle cost, the
 * template table it relies on, and the name tables.
 */
#include "recognition/shape_recognition.h"

#include <gtest/gtest.h>

#include "recognition/game_registered_shapes.h"
#include "recognition/util.h"

namespace rune {
namespace {

using enum SHAPE;

class ShapeRecognitionTest : public testing::Test {
protected:
    // The flag is static and would otherwise stay on for the tests that follow.
    ~ShapeRecognitionTest() override { ShapeAuthoring::OUTPUT_SHAPE_TO_REGISTER = false; }

    SHAPE Draw(std::initializer_list<Vec2> points) {
        reco.Init();
        for (const Vec2 point : points) reco.Add(point);
        return reco.Evaluate();
    }

    /// A template that scores `score` against a line drawn straight down.
    static RecognitionShape LineScoring(SHAPE id, int score) {
        RecognitionShape row;
        row.shapeId = id;
        for (int i = 0; i < RecognitionShape::SEGMENT_COUNT; ++i) {
            // A line straight down measures 16 throughout, so the score is spread as offsets of at
            // most 100: 1199 becomes eleven segments off by 100 and one by 99.
            row.shapeAngle[i] = 16 + std::clamp(score - 100 * i, 0, 100);
        }
        // The last entry takes no part in the score. If it did, a template scoring 1199 would land
        // over the limit.
        row.shapeAngle.back() = 200;
        return row;
    }

    ShapeRecognition reco;
};

TEST_F(ShapeRecognitionTest, ResamplesAtUnitStepsUpToItsCapacity) {
    Draw({{0, 0}, {0, 0}, {1.9f, 0}});
    EXPECT_EQ(reco.RecordedPointCount(), 1);
    Draw({{0, 0}, {1.9f, 0}, {3.8f, 0}, {3.8f, 5}});
    // Whole steps are counted and the remainder is carried on: 1 step to x = 1.9, then 2 from x =
    // 1 to 3.8, then 5 on the way up.
    EXPECT_EQ(reco.RecordedPointCount(), 8);
    Draw({{0, 0}, {15000, 0}, {0, 0}});
    // The 30000 steps of this stroke are cut off at the capacity.
    EXPECT_EQ(reco.RecordedPointCount(), 20000);
}

TEST_F(ShapeRecognitionTest, NeedsTenPoints) {
    reco.RegisterShape(LineScoring(VERT_LINE, 0));
    // Nine units give nine points, one too few even for a perfect match.
    EXPECT_EQ(Draw({{0, 9}, {0, 0}}), NONE);
    EXPECT_EQ(Draw({{0, 10}, {0, 0}}), VERT_LINE);
}

TEST_F(ShapeRecognitionTest, MeasuresDirectionTurningAndCrossings) {
    int turning = 0;
    const std::pair<Vec2, int> lines[] = {{{0, -99}, 16},   {{40, -99}, 0}, {{70, -99}, 344},
                                          {{-40, -99}, 32}, {{0, 99}, 192}, {{2, 99}, 200},
                                          {{-99, 0}, 96},   {{99, 0}, 296}};
    for (const auto& [end, angle] : lines) {
        Draw({{0, 0}, end});
        const RecognitionShape drawn = reco.ShapeFromCurrentDrawing(turning);
        // A stroke fills 31 of the 32 entries and leaves the last at 0, so a line whose angle is 0
        // matches all 32.
        EXPECT_EQ(std::ranges::count(drawn.shapeAngle, angle), angle == 0 ? 32 : 31) << angle;
        EXPECT_EQ(turning + drawn.intersectionCount, 0) << angle;
    }

    // Right, up, left and down through the first side: 296, 192, 96, 16.
    Draw({{0, 0}, {100, 0}, {100, 50}, {47, 50}, {47, -60}});
    EXPECT_EQ(reco.ShapeFromCurrentDrawing(turning).intersectionCount, 1);
    // The short turns between those angles add up: 104 + 96 + 80 = 280.
    EXPECT_EQ(turning, 280);
}

TEST_F(ShapeRecognitionTest, TheFirstBestScoreUnderTheLimitWins) {
    const auto drawAfterAdding = [this](const RecognitionShape& row) {
        reco.RegisterShape(row);
        return Draw({{0, 100}, {0, 0}});
    };
    // The limit itself is already too much.
    EXPECT_EQ(drawAfterAdding(LineScoring(Z, 1200)), NONE);
    EXPECT_EQ(drawAfterAdding(LineScoring(V, 1199)), V);
    // An equal score does not displace the template registered first.
    EXPECT_EQ(drawAfterAdding(LineScoring(S, 1199)), V);

    RecognitionShape row = LineScoring(M, 949);
    // The drawn line has no crossing, and the mismatch must cost at least 250: 949 + 250 only ties
    // with V's 1199.
    row.intersectionCount = 1;
    EXPECT_EQ(drawAfterAdding(row), V);
    EXPECT_EQ(drawAfterAdding(LineScoring(N, 1198)), N);

    row = LineScoring(LOOP, 0);
    // A straight line turns by 0, outside this range, so even a perfect score is refused.
    row.minAngleVariance = row.maxAngleVariance = 1;
    EXPECT_EQ(drawAfterAdding(row), N);
}

TEST_F(ShapeRecognitionTest, TheExtentCoversTheOriginAndEveryStroke) {
    Draw({{10, 20}, {10, 51}});
    Draw({{-30, 5}, {-20, 5}});
    // The second stroke does not reset the extent, and the lowest y is the origin's 0, not 5.
    EXPECT_EQ(reco.GetMin(), Vec2(-30, 0));
    // The top is 50, one unit step short of the first stroke's end at 51.
    EXPECT_EQ(reco.GetMax(), Vec2(10, 50));
}

TEST_F(ShapeRecognitionTest, WritesAStrokeOutAsATemplateWhenAsked) {
    GameRegisteredShapes::RegisterShapes(reco);
    Draw({{0, 100}, {0, 0}});
    EXPECT_EQ(reco.OUTPUT, "");

    ShapeAuthoring::OUTPUT_SHAPE_TO_REGISTER = true;
    // Names the written template whatever the stroke is read as; here it is read as VERT_LINE.
    ShapeAuthoring::shapeToSave = BOLT;
    Draw({{0, 100}, {0, 0}});
    std::string expected = "\nreco.RegisterShape(\nnew RecognitionShape(\nSHAPE.BOLT,\n";
    for (int i = 0; i < 31; ++i) expected += "16, ";
    EXPECT_EQ(reco.OUTPUT, expected +
                               "\n0, // min angle\n100, // max angle\n0 // intersection count\n"
                               ")); //Shape recognized: VERT_LINE(0)\n\n");
    // Drawing again clears the text, and a single point writes none.
    Draw({{0, 0}});
    EXPECT_EQ(reco.OUTPUT, "");
}

TEST(RecognitionShapeTest, TheFastAngleCostIsTheShortAngle) {
    // Covers only the ranges for which the fast cost is relied on; the next test holds the table
    // to the same upper bound of 368.
    for (int expected = 0; expected <= 368; expected += 8) {
        for (int drawn = 0; drawn <= 344; drawn += 8) {
            ASSERT_EQ(RecognitionShape::AngleCost(expected, drawn),
                      std::abs(Util::GetShortAngle(expected, drawn)));
        }
    }
}

TEST(TemplateTableTest, HoldsOnlyAnglesThatTheFastCostIsGoodFor) {
    ASSERT_EQ(GameRegisteredShapes::Table().size(), 516u);
    for (const RecognitionShape& row : GameRegisteredShapes::Table()) {
        for (const int angle : row.shapeAngle) ASSERT_TRUE(angle >= 0 && angle <= 368);
    }
}

TEST(ShapeTablesTest, NamesAndBalloonsMapBothWays) {
    int named = 0, withBalloon = 0;
    // Runs past both ends of the enumeration, so values without a name are tried too and must not
    // map back.
    for (int value = -2; value <= 33; ++value) {
        const auto shape = static_cast<SHAPE>(value);
        named += ShapeNamed(NameOf(shape)) == shape;
        const BALLOON_SHAPE balloon = ShapeRecognition::GetBalloonShapeFromShape(shape);
        if (balloon == BALLOON_SHAPE::NONE) continue;
        ++withBalloon;
        EXPECT_EQ(ShapeRecognition::GetShapeFromBalloonShape(balloon), shape);
        EXPECT_EQ(BalloonShapeNamed(NameOf(balloon)), balloon);
    }
    EXPECT_EQ(named, 31);
    EXPECT_EQ(withBalloon, 18);
    EXPECT_EQ(NameOf(E_LOOP), "E_LOOP");
    EXPECT_FALSE(ShapeNamed(""));
    EXPECT_EQ(ShapeRecognition::GetShapeFromBalloonShape(BALLOON_SHAPE::QUESTIONMARK), NONE);
}

}  // namespace
}  // namespace rune
