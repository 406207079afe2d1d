/*
 * Works out a polygon's edges with their lengths, normals and styles, and finds shapes, nodes and
 * edges near a point. Edges() closes the ring and hands out pairs of pointers into nodes, so an
 * edge holds only while that list stays as it is. A shape and a layer share the same node and edge
 * searches, a single shape being passed as a span of one.
 */
#include "level/editor/shape.h"

#include "level/editor/geometry.h"
#include "level/editor/property_value.h"

namespace rune::PellmarEditor {
namespace {

/// A normal's components at 45 degrees.
constexpr float DIAGONAL = 0.707f;

const Shape::Node* NearestNode(std::span<const Shape> shapes, Vec2 point, float maxDistance) {
    Nearest<const Shape::Node*> nearest(maxDistance);
    for (const Shape& shape : shapes) {
        for (const Shape::Node& node : shape.nodes)
            nearest.Consider(&node, SquareDistance(node.Position(), point));
    }
    return nearest.best;
}

// Edges() returns a temporary list, but the edge kept is a copy whose pointers lead to the shape's
// own nodes.
std::optional<Shape::Edge> NearestEdge(std::span<const Shape> shapes, Vec2 point,
                                       float maxDistance) {
    Nearest<std::optional<Shape::Edge>> nearest(maxDistance);
    for (const Shape& shape : shapes) {
        for (const Shape::Edge edge : shape.Edges()) {
            nearest.Consider(edge,
                             EdgeSquareDistance(edge.a->Position(), edge.b->Position(), point));
        }
    }
    return nearest.best;
}

}  // namespace

// Clears first so that a second run does not append, then fills the three lists in step with the
// nodes. The normal points to the right of the edge's direction, which is outward when Area() is
// positive: (0, 0) to (10, 0) gives (0, -1), style B.
void Shape::ProcessAfterUnserialize() {
    edgeLengths.clear();
    edgeNormals.clear();
    edgeStyles.clear();
    for (const auto [a, b] : Edges()) {
        const Vec2 along = Normalized(b->Position() - a->Position());
        edgeLengths.push_back(Distance(a->Position(), b->Position()));
        edgeNormals.emplace_back(along.y, -along.x);
        edgeStyles.push_back(StyleForEdgeNormal(edgeNormals.back()));
    }
}

// An exact diagonal counts as L or R, since its x of about 0.7071 is just beyond DIAGONAL. A unit
// normal that gets past both tests has a y beyond 0.707 one way or the other, so one more test
// settles it.
Shape::EdgeStyle Shape::StyleForEdgeNormal(Vec2 normal) {
    if (normal.x < -DIAGONAL) return EdgeStyle::L;
    if (normal.x > DIAGONAL) return EdgeStyle::R;
    return normal.y < -DIAGONAL ? EdgeStyle::B : EdgeStyle::T;
}

std::vector<Shape::Edge> Shape::Edges() const {
    std::vector<Edge> edges;
    for (const Node& node : nodes) edges.push_back({&node, &Next(node)});
    return edges;
}

// The mean of the nodes, not the centroid of the surface; without nodes it is (0, 0) instead of a
// division by zero.
Vec2 Shape::Center() const {
    Vec2 sum{0};
    for (const Node& node : nodes) sum += node.Position();
    return nodes.empty() ? sum : sum / static_cast<float>(nodes.size());
}

float Shape::Area() const {
    // A square of side 1 with counterclockwise nodes from (0, 0) adds up 0 + 1 + 1 + 0 = 2.
    float area = 0;
    for (const auto [a, b] : Edges()) area += Cross(a->Position(), b->Position());
    return area;
}

bool Shape::Contains(Vec2 point) const {
    std::vector<Vec2> polygon;
    for (const Node& node : nodes) polygon.push_back(node.Position());
    return PointInsidePolygon::Calculate(polygon, point);
}

const Shape::Node* Shape::NearestNodeTo(Vec2 point, float maxDistance) const {
    return NearestNode({this, 1}, point, maxDistance);
}

std::optional<Shape::Edge> Shape::NearestEdgeTo(Vec2 point, float maxDistance) const {
    return NearestEdge({this, 1}, point, maxDistance);
}

const Shape* ShapeLayer::ShapeOf(const Entity& entity) const {
    if (entity.shapeIndex >= std::ssize(shapes))
        throw FormatError("an entity's shape is not in its layer");
    return entity.shapeIndex < 0 ? nullptr : &shapes[entity.shapeIndex];
}

const Shape* ShapeLayer::ShapeAt(Vec2 point) const {
    // Where shapes overlap, the earliest in the list wins.
    for (const Shape& shape : shapes) {
        if (shape.Contains(point)) return &shape;
    }
    return nullptr;
}

const Shape* ShapeLayer::NearestShapeTo(Vec2 point, float maxDistance) const {
    // A shape around the point wins even when its outline is farther off than maxDistance.
    if (const Shape* around = ShapeAt(point)) return around;
    Nearest<const Shape*> nearest(maxDistance);
    for (const Shape& shape : shapes) {
        for (const auto [a, b] : shape.Edges()) {
            nearest.Consider(
                &shape,
                SquareDistance(ClosestOnSegment(a->Position(), b->Position(), point), point));
        }
    }
    return nearest.best;
}

const Shape::Node* ShapeLayer::NearestNodeTo(Vec2 point, float maxDistance) const {
    return NearestNode(shapes, point, maxDistance);
}

std::optional<Shape::Edge> ShapeLayer::NearestEdgeTo(Vec2 point, float maxDistance) const {
    return NearestEdge(shapes, point, maxDistance);
}

}  // namespace rune::PellmarEditor
