/*
 * Replays a stroke point by point through a new SteadyPointer into one recognizer, whose shapes
 * are registered once in the constructor. Feed calls Init before each stroke, and Read and Measure
 * differ only in what they then ask for.
 */
#include "hand/stroke_reader.h"

#include "platform/input/steady_pointer.h"
#include "recognition/game_registered_shapes.h"

namespace rune {

StrokeReader::StrokeReader() {
    GameRegisteredShapes::RegisterShapes(recognizer);
}

SHAPE StrokeReader::Read(const Stroke& stroke) {
    Feed(stroke);
    return recognizer.Evaluate();
}

RecognitionShape StrokeReader::Measure(const Stroke& stroke, int& turning) {
    Feed(stroke);
    return recognizer.ShapeFromCurrentDrawing(turning);
}

void StrokeReader::Feed(const Stroke& stroke) {
    recognizer.Init();
    SteadyPointer pointer;
    if (!stroke.empty()) pointer.Reset(stroke.front());
    for (const Vec2 point : stroke) recognizer.Add(pointer.Follow(point));
}

}  // namespace rune
