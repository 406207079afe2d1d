/*
 * Compiles the included gesture rows into one constant array, which callers view as a span or copy
 * into a recognizer in table order.
 */
#include "recognition/game_registered_shapes.h"

#include "recognition/shape_recognition.h"

namespace rune::GameRegisteredShapes {
namespace {

using enum SHAPE;

constexpr RecognitionShape TABLE[] = {
#include "recognition/template_table.inc"
};

}  // namespace

std::span<const RecognitionShape> Table() {
    return TABLE;
}

void RegisterShapes(ShapeRecognition& reco) {
    for (const RecognitionShape& row : TABLE) reco.RegisterShape(row);
}

}  // namespace rune::GameRegisteredShapes
