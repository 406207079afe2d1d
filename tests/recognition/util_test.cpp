/*
 * Pins the angle, segment and sprite-text helpers to worked results, judging each by its return
 * value alone.
 */
#include "recognition/util.h"

#include <climits>

#include <gtest/gtest.h>

namespace rune::Util {
namespace {

TEST(UtilTest, FoldsAndWrapsAngles) {
    EXPECT_EQ(GetShortAngle(181, 0), 179);
    EXPECT_EQ(GetShortAngle(0, 181), -181);
    EXPECT_EQ(WrapToRange(-16, 0, 360), 344);
    // The upper bound lies outside the range, so 180 comes back as 180 - 360 = -180.
    EXPECT_EQ(WrapToRange(180, -180, 180), -180);
    // One turn is not enough here: -560.5 + 720 = 159.5.
    EXPECT_EQ(WrapToRange(-560.5f, -180.f, 180.f), 159.5f);
}

TEST(UtilTest, FindsWhereSegmentsMeet) {
    // Each segment is set against the one from (0, 0) to (4, 0). Touching an end counts as
    // meeting, and an overlap along the same line meets without giving a point.
    const struct {
        Vec2 from, to;
        bool meet, parallel;
        std::optional<Vec2> point;
    } cases[] = {
        {{1, -1}, {1, 3}, true, false, Vec2(1, 0)}, {{4, 0}, {5, 5}, true, false, Vec2(4, 0)},
        {{1, 1}, {1, 3}, false, false, {}},         {{5, -1}, {5, 1}, false, false, {}},
        {{0, 1}, {4, 1}, false, true, {}},          {{3, 0}, {6, 0}, true, true, {}},
        {{5, 0}, {6, 0}, false, true, {}},
    };
    for (const auto& other : cases) {
        SCOPED_TRACE(&other - cases);
        EXPECT_EQ(LinesIntersection({0, 0}, {4, 0}, other.from, other.to), other.meet);
        const auto result = SegmentsIntersection({0, 0}, {4, 0}, other.from, other.to);
        EXPECT_EQ(result.isIntersected, other.point.has_value());
        EXPECT_EQ(result.isParallelOrCoincident, other.parallel);
        EXPECT_EQ(result.intersectionPoint, other.point);
    }
}

TEST(UtilTest, SpellsNumbersInSprites) {
    EXPECT_EQ(IntToSpriteText(0), "<sprite=0>");
    EXPECT_EQ(IntToSpriteText(-250), "<sprite=2><sprite=5><sprite=0>");
    // INT_MIN has no positive int, so its digits cannot come from plain negation.
    EXPECT_TRUE(IntToSpriteText(INT_MIN).ends_with("<sprite=4><sprite=8>"));
}

}  // namespace
}  // namespace rune::Util
