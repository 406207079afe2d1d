/*
 * Maps each record type of a level file to an ordered list of key names and field references.
 * ForEachKey picks the formatter from the record's type through the GeneratedResolver overloads
 * and hands each field to a visitor. The byte reader and writer ignore the names and know a field
 * only by its place, so moving, inserting or removing a key changes what stored files mean. A key
 * added at the end is merely reset when a shorter array is read. A new record type needs both a
 * formatter and an overload.
 */
#pragma once

#include <concepts>

#include "level/editor/level.h"

// Each formatter lists the keys of one record, in the order that files store them. The same list
// serves reading, writing and JSON.
namespace rune::PellmarEditor {

// In the byte format this becomes an array of two items, x and then y, without the names.
struct VectorFormatter {
    static void Keys(auto& record, auto&& key) {
        key("x", record.x);
        key("y", record.y);
    }
};

// All four fields are stored whichever one is in use, and nothing records which that is. The
// reader of a property has to know the field it wants, as GetLevelPropertyWithDefault does with
// `i`.
struct PropertyValueFormatter {
    static void Keys(auto& record, auto&& key) {
        key("i", record.i);
        key("f", record.f);
        key("b", record.b);
        key("s", record.s);
    }
};

struct TileLayer_TileFormatter {
    static void Keys(auto& record, auto&& key) {
        // An optional field: nil in the byte format means an empty cell, which differs from a
        // present but empty string.
        key("tile", record.tile);
        key("offsetX", record.offsetX);
        key("offsetY", record.offsetY);
        key("flip", record.flip);
        key("rotation", record.rotation);
        key("properties", record.properties);
    }
};

struct TileLayerFormatter {
    static void Keys(auto& record, auto&& key) {
        key("layerName", record.layerName);
        key("tiles", record.tiles);
    }
};

struct Path_NodeFormatter {
    static void Keys(auto& record, auto&& key) {
        key("x", record.x);
        key("y", record.y);
        key("properties", record.properties);
        key("delaySeconds", record.delaySeconds);
        key("arcLength", record.arcLength);
    }
};

struct Path_EdgeFormatter {
    static void Keys(auto& record, auto&& key) {
        key("fromIndex", record.fromIndex);
        key("toIndex", record.toIndex);
        key("distance", record.distance);
        key("direction", record.direction);
        key("speedPixelsPerSecond", record.speedPixelsPerSecond);
        key("easing", record.easing);
    }
};

struct PathFormatter {
    static void Keys(auto& record, auto&& key) {
        key("nodes", record.nodes);
        key("closed", record.closed);
        key("edges", record.edges);
        key("length", record.length);
    }
};

struct PathLayerFormatter {
    static void Keys(auto& record, auto&& key) {
        key("layerName", record.layerName);
        key("paths", record.paths);
    }
};

struct Shape_NodeFormatter {
    static void Keys(auto& record, auto&& key) {
        key("x", record.x);
        key("y", record.y);
        key("xShrunk", record.xShrunk);
        key("yShrunk", record.yShrunk);
    }
};

struct Shape_EdgePieceFormatter {
    static void Keys(auto& record, auto&& key) {
        key("spriteName", record.spriteName);
        key("flipVertically", record.flipVertically);
        key("edgeIndex", record.edgeIndex);
        key("startPxAlongEdge", record.startPxAlongEdge);
        key("startTextureU", record.startTextureU);
        key("endPxAlongEdge", record.endPxAlongEdge);
        key("endTextureU", record.endTextureU);
    }
};

struct Shape_InsidePieceVertexFormatter {
    static void Keys(auto& record, auto&& key) {
        key("x", record.x);
        key("y", record.y);
        key("u", record.u);
        key("v", record.v);
    }
};

struct Shape_InsidePieceFormatter {
    static void Keys(auto& record, auto&& key) {
        key("cellX", record.cellX);
        key("cellY", record.cellY);
        key("interiorSpriteIndex", record.interiorSpriteIndex);
        key("vertices", record.vertices);
        key("triangulationIndices", record.triangulationIndices);
    }
};

struct ShapeFormatter {
    static void Keys(auto& record, auto&& key) {
        key("nodes", record.nodes);
        key("triangulationIndices", record.triangulationIndices);
        key("edgePieces", record.edgePieces);
        key("insidePieces", record.insidePieces);
        key("randomSeed", record.randomSeed);
        // Only the name is stored. PostprocessAfterUnserialize looks up the material itself, if it
        // was given a map that has the name.
        key("materialName", record.materialName);
    }
};

struct EntityFormatter {
    static void Keys(auto& record, auto&& key) {
        // PrepareForSerialize sets this to -1 for an entity whose ShapeOf gives null.
        key("shapeIndex", record.shapeIndex);
        key("spriteName", record.spriteName);
        key("basePosition", record.basePosition);
        key("behind", record.behind);
    }
};

struct ShapeLayerFormatter {
    static void Keys(auto& record, auto&& key) {
        key("layerName", record.layerName);
        key("shapes", record.shapes);
        key("entities", record.entities);
    }
};

struct LevelFormatter {
    static void Keys(auto& record, auto&& key) {
        key("minX", record.minX);
        key("maxX", record.maxX);
        key("minY", record.minY);
        key("maxY", record.maxY);
        // The three layer lists stand at indices 4 to 6, counted from 0. RequireLayers checks
        // those same positions, so it must change along with this order.
        key("tileLayers", record.tileLayers);
        key("pathLayers", record.pathLayers);
        key("shapeLayers", record.shapeLayers);
        key("properties", record.properties);
    }
};

/// Finds the formatter of a record by overload; nothing here is ever called.
struct GeneratedResolver {
    // The parameters point to const, so one overload serves both a const record being written and
    // a mutable one being read.
    static VectorFormatter For(const Vec2*);
    static PropertyValueFormatter For(const PropertyValue*);
    static TileLayer_TileFormatter For(const TileLayer::Tile*);
    static TileLayerFormatter For(const TileLayer*);
    static Path_NodeFormatter For(const Path::Node*);
    static Path_EdgeFormatter For(const Path::Edge*);
    static PathFormatter For(const Path*);
    static PathLayerFormatter For(const PathLayer*);
    static Shape_NodeFormatter For(const Shape::Node*);
    static Shape_EdgePieceFormatter For(const Shape::EdgePiece*);
    static Shape_InsidePieceVertexFormatter For(const Shape::InsidePieceVertex*);
    static Shape_InsidePieceFormatter For(const Shape::InsidePiece*);
    static ShapeFormatter For(const Shape*);
    static EntityFormatter For(const Entity*);
    static ShapeLayerFormatter For(const ShapeLayer*);
    static LevelFormatter For(const Level*);
};

// Holds for a type only if an overload above accepts a pointer to it. This keeps the record
// templates of the reader and writer apart from their overloads for numbers, strings and
// containers.
template <class T>
concept Record = requires(const T* record) {
    GeneratedResolver::For(record);
};

/// The records that a file may not store as nil.
template <class T>
concept ValueRecord = std::same_as<T, Vec2> || std::same_as<T, PropertyValue> ||
    std::same_as<T, TileLayer::Tile> || std::same_as<T, Shape::InsidePieceVertex>;

/// Calls `key(name, field)` for each stored field.
template <Record T>
void ForEachKey(T& record, auto&& key) {
    // The call sits inside decltype, which takes its return type without running it, so the
    // overloads need no bodies. `key` is passed on as an lvalue, so one visitor sees all the
    // fields and can keep state between them, such as a running index.
    decltype(GeneratedResolver::For(&record))::Keys(record, key);
}

}  // namespace rune::PellmarEditor
