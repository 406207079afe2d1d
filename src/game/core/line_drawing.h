#pragma once

#include "platform/input/steady_pointer.h"
#include "platform/scene/object.h"
#include "recognition/shape.h"

namespace rune {

class LineRenderer;
class ParticleSystem;
class ShapeRecognition;

/// Turns the player's finger into a glowing line, and the line into a gesture.
class LineDrawing : public Component {
public:
    /// Sparkles at the finger while it draws. Optional.
    Handle<Object> tip;

    void OnCreated() override;
    void OnFrame() override;

private:
    void BeginStroke();
    void ExtendStroke();
    void EndStroke();
    void FadeStroke();
    bool HasCoveredTheScreen() const;
    void EmitParticlesAlongSegment(Vec2 point1, Vec2 point2, SHAPE shape);

    Handle<ShapeRecognition> recognition;
    Handle<LineRenderer> lr;
    Handle<ParticleSystem> ps;
    SteadyPointer pointer;
    bool holding = false;
    /// Frames since the release, from 1; 0 when no line lingers.
    int releaseTimer = 0;
};

}  // namespace rune
