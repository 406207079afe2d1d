#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace rune::PellmarEditor {

/// What a shape is painted with.
struct ShapeMaterial {
    std::string name;
};

using ShapeMaterials = std::map<std::string, ShapeMaterial>;

/// A filled polygon with textured edges. Edge i runs from node i to the next.
struct Shape {
    enum class EdgeStyle { L, R, T, B, Cut };

    struct Node {
        float x = 0;
        float y = 0;
        float xShrunk = 0;
        float yShrunk = 0;

        Vec2 Position() const { return {x, y}; }
        Vec2 ShrunkPosition() const { return {xShrunk, yShrunk}; }
        void SetPosition(Vec2 to) { x = to.x, y = to.y; }
        void SetShrunkPosition(Vec2 to) { xShrunk = to.x, yShrunk = to.y; }
    };

    struct Edge {
        const Node* a;
        const Node* b;
    };

    struct EdgePiece {
        std::string spriteName;
        bool flipVertically = false;
        int edgeIndex = 0;
        float startPxAlongEdge = 0;
        float startTextureU = 0;
        float endPxAlongEdge = 0;
        float endTextureU = 0;
    };

    struct InsidePieceVertex {
        float x = 0;
        float y = 0;
        float u = 0;
        float v = 0;
    };

    struct InsidePiece {
        int cellX = 0;
        int cellY = 0;
        int interiorSpriteIndex = 0;
        std::vector<InsidePieceVertex> vertices;
        std::vector<int> triangulationIndices;
    };

    std::vector<Node> nodes;
    std::vector<int> triangulationIndices;
    std::vector<EdgePiece> edgePieces;
    std::vector<InsidePiece> insidePieces;
    int randomSeed = 0;
    std::string materialName;

    std::optional<ShapeMaterial> material;
    std::vector<float> edgeLengths;
    std::vector<Vec2> edgeNormals;
    std::vector<EdgeStyle> edgeStyles;

    /// Derives each edge's length, normal and style.
    void ProcessAfterUnserialize();
    static EdgeStyle StyleForEdgeNormal(Vec2 normal);

    /// The neighbours of one of `nodes`, round the polygon.
    const Node& Previous(const Node& node) const {
        return &node == &nodes.front() ? nodes.back() : *(&node - 1);
    }
    const Node& Next(const Node& node) const {
        return &node == &nodes.back() ? nodes.front() : *(&node + 1);
    }
    std::vector<Edge> Edges() const;
    Vec2 Center() const;
    /// Twice the area; negative when the nodes run clockwise.
    float Area() const;
    bool Contains(Vec2 point) const;
    const Node* NearestNodeTo(Vec2 point, float maxDistance) const;
    std::optional<Edge> NearestEdgeTo(Vec2 point, float maxDistance) const;
};

/// A sprite placed on a shape.
struct Entity {
    int shapeIndex = 0;  ///< Within its layer; negative for none.
    std::string spriteName;
    Vec2 basePosition{0};
    bool behind = false;
};

/// Named shapes and the sprites on them. Its queries give nothing when nothing is within reach.
struct ShapeLayer {
    std::string layerName;
    std::vector<Shape> shapes;
    std::vector<Entity> entities;

    /// Throws FormatError when the entity names a shape that is not there.
    const Shape* ShapeOf(const Entity& entity) const;
    const Shape* ShapeAt(Vec2 point) const;
    const Shape* NearestShapeTo(Vec2 point, float maxDistance) const;
    const Shape::Node* NearestNodeTo(Vec2 point, float maxDistance) const;
    std::optional<Shape::Edge> NearestEdgeTo(Vec2 point, float maxDistance) const;
};

}  // namespace rune::PellmarEditor
