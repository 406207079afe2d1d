#pragma once

#include "hand/stroke.h"
#include "recognition/shape_recognition.h"

namespace rune {

/// Reads whole strokes as the game does: through the steadied pointer into the recognizer.
class StrokeReader {
public:
    StrokeReader();

    SHAPE Read(const Stroke& stroke);
    /// What the templates would be compared with.
    RecognitionShape Measure(const Stroke& stroke, int& turning);

private:
    void Feed(const Stroke& stroke);

    ShapeRecognition recognizer;
};

}  // namespace rune
