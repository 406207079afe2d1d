/*
 * Checks how a level is read from bytes and how its parts then answer: tiles by grid position,
 * paths by distance or time, shapes by point. Malformed input has to end in a FormatError that
 * tells the reason. Paths and shapes hold data derived from their nodes, so tests that build them
 * by hand call Recalculate or ProcessAfterUnserialize themselves.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gmock/gmock.h>

#include "level/editor/geometry.h"
#include "level/editor/level.h"

namespace rune::PellmarEditor {
namespace {

using namespace std::string_literals;

MATCHER_P2(IsAt, x, y, "") {
    return Distance(arg, Vec2(x, y)) < 0.01f;
}

// Runs 100 to the right, then 100 up: 200 long when open, with a diagonal of 141.4 back to the
// start when closed.
Path Elbow(bool closed = false, float arcLength = 0) {
    Path path{.nodes = {{0, 0}, {.x = 100, .y = 0, .arcLength = arcLength}, {100, 100}},
              .closed = closed};
    path.Recalculate();
    return path;
}

TEST(LevelFile, BadBytesAreRefusedWithAReason) {
    // The s suffix keeps the zero bytes, at which a plain literal would end. A new case that
    // contains one needs it too.
    const std::string root = "\x98\0\0\0\0"s, noLayers = root + "\x90\x90\x90";
    const std::pair<std::string, const char*> cases[] = {
        {"", "cut short"},
        {noLayers, "cut short"},
        {"\xc1", "not MessagePack"},
        {"\xdb\xff\xff\xff\xff", "cut short"},
        {"\xdd\x7f\xff\xff\xff", "too many"},
        {std::string(100, '\x91'), "too deeply"},
        {"\xc0", "layers"},
        {root + "\x90\xc0\x90\x80", "layers"},
        {"\xd4\x01\x00"s, "an array"},
        {"\xc7\x05\x63\xd2\x7f\xff\xff\xff", "out of range"},
        {"\xc7\x02\x63\x40\xff", "damaged"},
        {"\x97\0\xce\x80\0\0\0\0\0\x90\x90\x90"s, "32-bit"},
        {"\x97\xd2\x80\0\0\0\xce\x7f\xff\xff\xff\0\0\x90\x90\x90"s, "too large"},
        {"\x97\x01\0\0\0\x90\x90\x90"s, "ends before"},
        {root + "\x91\x92\xc0\x91\xc0\x90\x90\x80", "typecode is null, struct not supported"},
        {noLayers + "\x81\xc0\x90", "name of its own"},
        {noLayers + "\x82\xa1k\x90\xa1k\x90", "name of its own"},
        {root + "\x90\x91\x92\xc0\x91\x93\x92\x90\x90\xc2\x92\x90\x90\x90\x80", "same node"},
        {root + "\x90\x90\x91\x93\xc0\x90\x91\x91\x05\x80", "not in its layer"},
    };
    for (const auto& [bytes, reason] : cases) {
        const auto read = [&bytes = bytes] { Level::UnserializeFromBytes(bytes); };
        // Matching the reason shows that the intended check refused the bytes and not some other
        // one.
        EXPECT_THAT(read, testing::ThrowsMessage<FormatError>(testing::HasSubstr(reason)));
    }
    EXPECT_THROW(Level::UnserializeFromJson(R"({"tileLayers": 3})"), FormatError);
}

/// A level of one road of one node, whose x is written as `number`.
std::string RoadAt(const std::string& number) {
    return "\x98\0\0\0\0\x90\x91\x92\xc0\x91\x91\x91\x91"s + number + "\x90\x80";
}

std::string Float64(double value) {
    std::string bytes = "\xcb";
    // Highest byte first, as MessagePack orders numbers: 1.5 is 0x3FF8000000000000, so 3f and f8
    // lead.
    for (int shift = 56; shift >= 0; shift -= 8)
        bytes += static_cast<char>(std::bit_cast<std::uint64_t>(value) >> shift);
    return bytes;
}

TEST(LevelFile, AFloat64IsReadAsAFloatOnlyWithinItsRange) {
    constexpr float MOST = std::numeric_limits<float>::max();
    for (const double beyond : {1e39, -1e39, double{MOST} * 1.0001, 1e308}) {
        EXPECT_THAT([&] { Level::UnserializeFromBytes(RoadAt(Float64(beyond))); },
                    testing::ThrowsMessage<FormatError>(
                        testing::HasSubstr("expected a float within the range of 32 bits")))
            << beyond;
    }
    // As a float 32 of the same value would read.
    const std::pair<double, float> within[] = {
        {1.5, 1.5f},   {double{MOST}, MOST}, {-double{MOST}, -MOST},
        {1e-300, 0.f}, {INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    // Too small is not out of range: 1e-300 becomes 0. The infinities pass unchanged.
    for (const auto& [written, read] : within) {
        const Level level = Level::UnserializeFromBytes(RoadAt(Float64(written)));
        EXPECT_EQ(level.pathLayers.at(0).paths.at(0).nodes.at(0).x, read) << written;
    }
    // NaN equals nothing, not even itself, so it cannot go in the table above.
    EXPECT_TRUE(std::isnan(
        Level::UnserializeFromBytes(RoadAt(Float64(NAN))).pathLayers[0].paths[0].nodes[0].x));
}

TEST(LevelFile, TilesAreFoundByGridCoordinates) {
    const Level level{
        .minX = -1, .maxX = 0, .minY = 5, .maxY = 6, .tileLayers = {{"a", {{"x"}, {}, {"z"}}}}};
    // Tiles run row by row from (minX, minY), two to a row here, so (-1, 6) is index 1 * 2 + 0 =
    // 2.
    EXPECT_EQ(level.GetTile(-1, 6, 0)->tile, "z");
    EXPECT_FALSE(level.GetTile(0, 5, 0)->tile);
    EXPECT_FALSE(level.GetTile(0, 6, 0)) << "past a short layer";
    // Without a check on the column, x = 1 would also come to index 2 and find "z".
    EXPECT_FALSE(level.GetTile(1, 5, 0));
    EXPECT_FALSE(level.GetTile(-1, 5, 1));
}

TEST(Path, OpenOnesStopAndClosedOnesWrap) {
    EXPECT_THAT(Elbow().PointAtDistanceAlongPath(150).position, IsAt(100, 50));
    EXPECT_THAT(Elbow().PointAtDistanceAlongPath(250).position, IsAt(100, 100));
    // Going 10 back from the start wraps onto the closing diagonal, and 10 / sqrt(2) = 7.07 on
    // both axes.
    EXPECT_THAT(Elbow(true).PointAtDistanceAlongPath(-10).position, IsAt(7.07, 7.07));
    // The last node is 22.4 away and the corner 80.6, so the answer is the path's full length.
    EXPECT_EQ(Elbow().DistanceAtNodeIndex(Elbow().NearestNodeIndexTo({90, 80})), 200);
    // No node lies within 5, and the answer is then 0, the same as for the first node.
    EXPECT_EQ(Elbow().NearestNodeIndexTo({90, 80}, 5), 0);
}

TEST(Path, CornersAreRoundedWithoutAJumpEitherWayRound) {
    Path path = Elbow(false, 20);
    for (const char* turn : {"left", "right"}) {
        SCOPED_TRACE(turn);
        // An arc 20 long through a right angle has a radius of 20 / (pi / 2) = 12.73. Its middle
        // lies 12.73 * (1 - 1 / sqrt(2)) = 3.73 in from the corner on both axes.
        EXPECT_THAT(path.PointAtDistanceAlongPath(100).position, IsAt(96.27, 3.73));
        const auto at = [&](float distance) {
            return path.PointAtDistanceAlongPath(distance).position;
        };
        for (float distance = 0; distance < 200; ++distance)
            EXPECT_NEAR(Distance(at(distance), at(distance + 1)), 1, 0.05);
        // With its ends swapped the path takes the same corner backwards, and the middle is still
        // at 100.
        std::swap(path.nodes.front(), path.nodes.back());
        path.Recalculate();
    }
}

TEST(Path, TimeFollowsSpeedsDelaysAndEasing) {
    Path path = Elbow();
    path.nodes[1].delaySeconds = 1;
    path.edges = {{.fromIndex = 0, .toIndex = 1, .speedPixelsPerSecond = 50, .easing = 1},
                  {.fromIndex = 1, .toIndex = 3, .speedPixelsPerSecond = 5}};
    path.Recalculate();
    // The first leg takes 100 / 50 = 2 seconds. Easing has covered 75 pixels at half time, where
    // an even pace would have covered 50.
    EXPECT_THAT(path.PointAtTime(1).position, IsAt(75, 0));
    // Inside the delay at the corner, which lasts from second 2 to second 3.
    EXPECT_THAT(path.PointAtTime(2.5f).position, IsAt(100, 0));
    // One second after the delay, at 60 pixels a second. The second edge leads to node 3, which
    // does not exist; its speed would have given (100, 5).
    EXPECT_THAT(path.PointAtTime(4).position, IsAt(100, 60)) << "a stray edge's speed is dropped";
}

TEST(Shape, HasSidesAndAnInsideOnlyWhenAnticlockwise) {
    using enum Shape::EdgeStyle;
    Shape square{.nodes = {{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    square.ProcessAfterUnserialize();
    EXPECT_THAT(square.edgeStyles, testing::ElementsAre(B, R, T, L));
    // Twice the 100 that the square encloses.
    EXPECT_EQ(square.Area(), 200);
    EXPECT_TRUE(square.Contains({5, 5}));
    // A point on the right side does not count as inside.
    EXPECT_FALSE(square.Contains({10, 5}));

    const ShapeLayer layer{.shapes = {square}};
    EXPECT_TRUE(layer.NearestShapeTo({12, 5}, 3));
    // The side is exactly 2 away, so the limit itself is already out of reach.
    EXPECT_FALSE(layer.NearestShapeTo({12, 5}, 2));
    // The exact nearest point, (1.5, 1.5), would give 2. The expected 2.5 belongs to the
    // whole-number points (1, 1) and (2, 2).
    EXPECT_EQ(EdgeSquareDistance({0, 0}, {3, 3}, {0.5f, 2.5f}), 2.5f);

    std::ranges::reverse(square.nodes);
    EXPECT_FALSE(square.Contains({5, 5}));
}

}  // namespace
}  // namespace rune::PellmarEditor
