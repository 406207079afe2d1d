#pragma once

#include <span>

#include "recognition/recognition_shape.h"

namespace rune {

class ShapeRecognition;

/// The game's gesture templates. docs/gestures.md says how they are made.
namespace GameRegisteredShapes {

/// In matching order, a block of rows for each gesture.
std::span<const RecognitionShape> Table();
void RegisterShapes(ShapeRecognition& reco);

}  // namespace GameRegisteredShapes
}  // namespace rune
