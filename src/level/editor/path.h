#pragma once

#include <vector>

#include "level/editor/property_value.h"
#include "platform/core/math.h"

namespace rune::PellmarEditor {

/// A line through nodes, with rounded corners, that can be travelled by distance or by time.
/// Queries for a point throw std::out_of_range on a path without edges.
struct Path {
    /// The rounded corner at a node.
    struct Arc {
        Vec2 circleCenter{0};
        float circleRadius = 0;
        float startAlongEdge = 0;
        float startAngleRadians = 0;
        Vec2 startPosition{0};
        float endAlongEdge = 0;
        float endAngleRadians = 0;
        Vec2 endPosition{0};
        float distanceAround = 0;
        float distanceWithoutArc = 0;  ///< Of the two straight pieces that it replaces.

        Vec2 PointAt(float fraction) const;
    };

    struct Node {
        float x = 0;
        float y = 0;
        std::optional<Properties> properties;
        float delaySeconds = 0;
        float arcLength = 0;  ///< 0 for a sharp corner.
        std::optional<Arc> arc;

        Vec2 Position() const { return {x, y}; }
    };

    struct Edge {
        int fromIndex = 0;
        int toIndex = 0;
        float distance = 0;
        Vec2 direction{0};
        float speedPixelsPerSecond = 0;
        float easing = 0;  ///< Positive eases out, negative eases in.
        Vec2 from{0};
        Vec2 to{0};

        float SquareDistanceToPoint(Vec2 point) const;
        float DistanceToPoint(Vec2 point) const { return std::sqrt(SquareDistanceToPoint(point)); }
    };

    struct PointOnPathInfo {
        Vec2 position{0};
        int edgeIndex = 0;
        float distanceAlongEdge = 0;
        float distanceAlongPath = 0;
    };

    std::vector<Node> nodes;
    bool closed = false;
    std::vector<Edge> edges;
    float length = 0;
    float duration = 0;

    /// Derives the edges, lengths and corners from the nodes; edges keep their speed and easing.
    void Recalculate();
    void ProcessBeforeSerialize();

    PointOnPathInfo PointAtDistanceAlongPath(float distanceAlongPath) const;
    PointOnPathInfo PointAtTime(float timeSeconds) const;
    PointOnPathInfo PointAtNodeIndex(int nodeIndex) const;
    Vec2 PointThroughEdge(int edgeIndex, float through) const;
    float DistanceAtNodeIndex(int nodeIndex) const;

    // These fall back on the first node or edge when none is within reach.
    int NearestNodeIndexTo(Vec2 point, float maxDistance = INFINITY) const;
    int NearestEdgeIndexTo(Vec2 point, float maxDistance = INFINITY) const;
    const Node& NearestNodeTo(Vec2 point, float maxDistance) const {
        return nodes.at(NearestNodeIndexTo(point, maxDistance));
    }
    const Edge& NearestEdgeTo(Vec2 point, float maxDistance) const {
        return edges.at(NearestEdgeIndexTo(point, maxDistance));
    }
    int NearestNodeIndexAtDistanceAlongPath(float distance) const;

    /// The neighbours of one of `nodes`: null past either end, even when the path is closed.
    const Node* Previous(const Node& node) const {
        return &node == &nodes.front() ? nullptr : &node - 1;
    }
    const Node* Next(const Node& node) const {
        return &node == &nodes.back() ? nullptr : &node + 1;
    }

    /// Of the endless lines through a1, a2 and through b1, b2.
    static std::optional<Vec2> LineIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

private:
    void RecalculateEdgesAndLengths();
    void RecalculateArcs();
    float Confine(float value, float whole) const;
};

/// Named paths. Its queries give null when nothing is within reach.
struct PathLayer {
    std::string layerName;
    std::vector<Path> paths;

    const Path::Node* NearestNodeTo(Vec2 point, float maxDistance) const;
    const Path::Edge* NearestEdgeTo(Vec2 point, float maxDistance) const;
    const Path* NearestPathTo(Vec2 point, float maxDistance) const;
};

}  // namespace rune::PellmarEditor
