/*
 * Derives a path's edges, lengths and rounded corners from its nodes, and finds points, nodes and
 * edges on it. Recalculate has to follow a change to the nodes; it makes the edges first, since
 * the corners are built from them. Distances and times are counted along the sharp-cornered edges,
 * and PointThroughEdge maps a fraction of an edge onto the rounded route. Neighbouring edges meet
 * at the middle of the arc between them.
 */
#include "level/editor/path.h"

#include <algorithm>

#include "level/editor/geometry.h"

namespace rune::PellmarEditor {
namespace {

constexpr float DEFAULT_SPEED = 60;

Vec2 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x};
}

// Fits the circle that touches both edges with an arc of arcLength: the radius is arcLength /
// bend, and the centre is where the two edges, shifted inward by the radius, cross. From (0, 0)
// over (10, 0) to (10, 10) with arcLength PI / 2, the radius is 1 and the centre (9, 1), touching
// at (9, 0) and (10, 1). Edges that run straight on or exactly back get no arc.
std::optional<Path::Arc> RoundCorner(const Path::Edge& in, const Path::Edge& out, float arcLength) {
    const float turn = Dot(in.direction, LeftOf(out.direction));
    // Rounding can push the dot product just past 1, where acos gives NaN, hence the clamp.
    const float bend = PI - std::acos(std::clamp(-Dot(in.direction, out.direction), -1.f, 1.f));
    if (turn == 0 || bend <= 0) return {};

    Path::Arc arc{.circleRadius = arcLength / bend};
    const float inward = turn > 0 ? -arc.circleRadius : arc.circleRadius;
    const Vec2 a = in.to + LeftOf(in.direction) * inward,
               b = in.to + LeftOf(out.direction) * inward;
    const auto center = Path::LineIntersection(a, a + in.direction, b, b + out.direction);
    if (!center) return {};
    arc.circleCenter = *center;

    const auto touch = [&](const Path::Edge& edge, float& along, Vec2& position, float& angle) {
        along = Dot(edge.direction, *center - edge.from);
        position = edge.from + edge.direction * along;
        angle = std::atan2(position.y - center->y, position.x - center->x);
    };
    touch(in, arc.startAlongEdge, arc.startPosition, arc.startAngleRadians);
    touch(out, arc.endAlongEdge, arc.endPosition, arc.endAngleRadians);
    // A left turn sweeps to a larger angle, a right turn (turn > 0) to a smaller one. A right turn
    // from PI / 2 to 0 is raised to 2 * PI and brought back to 0, a sweep of -PI / 2.
    if (arc.endAngleRadians < arc.startAngleRadians) arc.endAngleRadians += 2 * PI;
    if (turn > 0) arc.endAngleRadians -= 2 * PI;
    arc.distanceAround = arc.circleRadius * std::abs(arc.endAngleRadians - arc.startAngleRadians);
    arc.distanceWithoutArc = 2 * arc.endAlongEdge;
    return arc;
}

// Blends a straight ramp with a squared one by the size of easing, capped at 1. At fraction 0.5,
// easing -1 gives 0.25 and easing 1, the mirrored curve, gives 0.75.
float Eased(float fraction, float easing) {
    const auto easeIn = [&](float t) { return Lerp(t, t * t, Clamp01(std::abs(easing))); };
    return easing > 0 ? 1 - easeIn(1 - fraction) : easeIn(fraction);
}

}  // namespace

Vec2 Path::Arc::PointAt(float fraction) const {
    const float angle = Lerp(startAngleRadians, endAngleRadians, Clamp01(fraction));
    return circleCenter + circleRadius * Vec2(std::cos(angle), std::sin(angle));
}

float Path::Edge::SquareDistanceToPoint(Vec2 point) const {
    return EdgeSquareDistance(from, to, point);
}

void Path::Recalculate() {
    RecalculateEdgesAndLengths();
    RecalculateArcs();
}

// Closed, a path of two nodes would get one edge there and another back, so short paths are opened
// before they are derived again.
void Path::ProcessBeforeSerialize() {
    if (nodes.size() > 2) return;
    closed = false;
    Recalculate();
}

// Leaves edge i starting at node i, which the queries rely on. An old edge is carried over only if
// both ends still match: a fourth node added to a closed triangle turns the edge 2 to 0 into 2 to
// 3, which starts again at DEFAULT_SPEED without easing.
void Path::RecalculateEdgesAndLengths() {
    std::vector<Edge> stored;
    stored.swap(edges);
    length = 0;
    const int count = static_cast<int>(nodes.size());
    if (count < 2) return;

    std::map<int, const Edge*> byStart;
    for (const Edge& edge : stored) {
        if (!byStart.emplace(edge.fromIndex, &edge).second)
            throw FormatError("two edges of a path start at the same node");
    }
    duration = 0;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        Edge edge{
            .fromIndex = i, .toIndex = (i + 1) % count, .speedPixelsPerSecond = DEFAULT_SPEED};
        if (const auto old = byStart.find(i);
            old != byStart.end() && old->second->toIndex == edge.toIndex)
            edge = *old->second;
        edge.from = nodes[i].Position();
        edge.to = nodes[edge.toIndex].Position();
        edge.distance = Distance(edge.from, edge.to);
        edge.direction = Normalized(edge.to - edge.from);
        length += edge.distance;
        duration += edge.distance / edge.speedPixelsPerSecond;
        edges.push_back(edge);
    }
    for (const Node& node : nodes) duration += node.delaySeconds;
}

void Path::RecalculateArcs() {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        Node& node = nodes[i];
        node.arc.reset();
        // On an open path the last node has no outgoing edge and the first no incoming one; on a
        // closed path the last edge leads into node 0.
        if (node.arcLength <= 0 || i >= edges.size() || (i == 0 && !closed)) continue;
        node.arc = RoundCorner(i == 0 ? edges.back() : edges[i - 1], edges[i], node.arcLength);
    }
}

/// Wraps round a closed path and stops at the ends of an open one.
float Path::Confine(float value, float whole) const {
    if (!(whole > 0)) return 0;
    if (!closed) return std::clamp(value, 0.f, whole);
    // fmod keeps the sign of value: with a whole of 10, -3 stays -3 and then becomes 7.
    const float remainder = std::fmod(value, whole);
    return remainder < 0 ? remainder + whole : remainder;
}

// An edge's route is the second half of the arc behind it, a straight middle, and the first half
// of the arc ahead. An edge of 10 with only RoundCorner's example arc ahead has 9 straight and
// about 0.785 of arc, so through = 1 ends at the middle of that arc.
Vec2 Path::PointThroughEdge(int edgeIndex, float through) const {
    const Edge& edge = edges.at(edgeIndex);
    const auto& toArc = nodes[edge.toIndex].arc;
    const Arc first = nodes[edge.fromIndex].arc.value_or(Arc{}), last = toArc.value_or(Arc{});
    const float leaving = first.distanceAround / 2, entering = last.distanceAround / 2;
    const float straight = edge.distance - (first.distanceWithoutArc + last.distanceWithoutArc) / 2;

    const float travelled = (leaving + straight + entering) * through;
    if (leaving > 0 && travelled < leaving) return first.PointAt(0.5f + 0.5f * travelled / leaving);
    const float along = travelled - leaving;
    if (toArc && along >= straight) return last.PointAt(0.5f * (along - straight) / entering);
    if (edge.distance == 0) return edge.from;
    return Lerp(edge.from, edge.to,
                Clamp01((first.distanceWithoutArc / 2 + along) / edge.distance));
}

Path::PointOnPathInfo Path::PointAtDistanceAlongPath(float distanceAlongPath) const {
    const float distance = Confine(distanceAlongPath, length);
    float left = distance;
    for (const Edge& edge : edges) {
        // Strict, so a distance that falls on a node belongs to the next edge, and an edge of zero
        // length is passed over without dividing by it.
        if (edge.distance > left) {
            return {PointThroughEdge(edge.fromIndex, left / edge.distance), edge.fromIndex, left,
                    distance};
        }
        left -= edge.distance;
    }
    return {edges.at(edges.size() - 1).to, 0, 0,
            DistanceAtNodeIndex(static_cast<int>(nodes.size()) - 1)};
}

// Spends each node's delay before its edge, just as duration was summed. After a delay of 2 s, an
// edge of 120 at speed 60 takes 2 s, so time 3 is halfway through it before easing.
Path::PointOnPathInfo Path::PointAtTime(float timeSeconds) const {
    float time = Confine(timeSeconds, duration);
    for (int i = 0; i < std::ssize(nodes); ++i) {
        if (time < nodes[i].delaySeconds) return PointAtNodeIndex(i);
        time -= nodes[i].delaySeconds;
        if (i >= std::ssize(edges)) continue;

        const Edge& edge = edges[i];
        const float seconds = edge.distance / edge.speedPixelsPerSecond;
        if (time < seconds) {
            const float through = Eased(time / seconds, edge.easing);
            const float along = through * edge.distance;
            return {PointThroughEdge(i, through), i, along, along + DistanceAtNodeIndex(i)};
        }
        time -= seconds;
    }
    return {edges.at(edges.size() - 1).to};
}

Path::PointOnPathInfo Path::PointAtNodeIndex(int nodeIndex) const {
    const Node& node = nodes.at(nodeIndex);
    const Vec2 position = node.arc ? node.arc->PointAt(0.5f) : node.Position();
    if (nodeIndex < std::ssize(edges))
        return {position, nodeIndex, 0, DistanceAtNodeIndex(nodeIndex)};
    // The last node of an open path starts no edge, so it is reported as the end of the one before
    // it.
    const Edge& last = edges.at(edges.size() - 1);
    return {position, last.fromIndex, last.distance, length};
}

float Path::DistanceAtNodeIndex(int nodeIndex) const {
    float distance = 0;
    for (int i = 0; i < nodeIndex; ++i) distance += edges.at(i).distance;
    return distance;
}

int Path::NearestNodeIndexTo(Vec2 point, float maxDistance) const {
    Nearest<int> nearest(maxDistance);
    for (int i = 0; i < std::ssize(nodes); ++i)
        nearest.Consider(i, SquareDistance(nodes[i].Position(), point));
    return nearest.best;
}

int Path::NearestEdgeIndexTo(Vec2 point, float maxDistance) const {
    Nearest<int> nearest(maxDistance);
    for (const Edge& edge : edges)
        nearest.Consider(edge.fromIndex, edge.SquareDistanceToPoint(point));
    return nearest.best;
}

// With edges of 10 and 20, distance 16 leaves 6 on the second, less than half, and gives node 1;
// 25 leaves 15 and gives node 2.
int Path::NearestNodeIndexAtDistanceAlongPath(float distance) const {
    for (const Edge& edge : edges) {
        if (distance <= edge.distance)
            return distance < edge.distance / 2 ? edge.fromIndex : edge.toIndex;
        distance -= edge.distance;
    }
    return 0;
}

// Finds the fraction of the way from a1 to a2 at which the other line is met, which may lie
// outside 0 to 1. In RoundCorner's example a is (10, 1) and b is (9, 0), the fraction is -1 and
// the result (9, 1). Parallel lines give nothing.
std::optional<Vec2> Path::LineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const float slant = Cross(a2 - a1, b2 - b1);
    if (slant == 0) return {};
    return Lerp(a1, a2, Cross(b1 - a1, b2 - b1) / slant);
}

const Path::Node* PathLayer::NearestNodeTo(Vec2 point, float maxDistance) const {
    Nearest<const Path::Node*> nearest(maxDistance);
    for (const Path& path : paths) {
        for (const Path::Node& node : path.nodes)
            nearest.Consider(&node, SquareDistance(node.Position(), point));
    }
    return nearest.best;
}

const Path::Edge* PathLayer::NearestEdgeTo(Vec2 point, float maxDistance) const {
    Nearest<const Path::Edge*> nearest(maxDistance);
    for (const Path& path : paths) {
        for (const Path::Edge& edge : path.edges)
            nearest.Consider(&edge, edge.SquareDistanceToPoint(point));
    }
    return nearest.best;
}

const Path* PathLayer::NearestPathTo(Vec2 point, float maxDistance) const {
    Nearest<const Path*> nearest(maxDistance);
    for (const Path& path : paths) {
        // A lone node has no edge to measure to, so the node itself stands for the path.
        if (path.nodes.size() == 1)
            nearest.Consider(&path, SquareDistance(path.nodes[0].Position(), point));
        for (const Path::Edge& edge : path.edges)
            nearest.Consider(&path, edge.SquareDistanceToPoint(point));
    }
    return nearest.best;
}

}  // namespace rune::PellmarEditor
