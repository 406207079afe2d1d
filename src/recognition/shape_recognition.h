#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/object.h"
#include "recognition/recognition_shape.h"

namespace rune {

/// The developer's switches for recording templates by hand. Cheats inherits them.
struct ShapeAuthoring {
    static inline bool OUTPUT_SHAPE_TO_REGISTER = false;
    static inline SHAPE shapeToSave = SHAPE::VERT_LINE;
};

/// Turns one stroke into a gesture: Init, then Add on every frame of the stroke, then Evaluate.
/// It needs no scene, so tools use it on its own.
class ShapeRecognition : public Component {
public:
    /// A template must score less than this to match.
    static constexpr int maxShapeVariation = 1200;
    /// Fewer points than this, a world unit apart, are a tap rather than a drawing.
    static constexpr int minLength = 10;
    static constexpr int maxRecordedPointCount = 20000;

    /// The last stroke written out as a template, while ShapeAuthoring asks for that.
    std::string OUTPUT;

    /// The balloon that a gesture pops, or NONE.
    static BALLOON_SHAPE GetBalloonShapeFromShape(SHAPE id);
    /// The gesture that pops a balloon, or NONE.
    static SHAPE GetShapeFromBalloonShape(BALLOON_SHAPE id);
    /// Red for a gesture with no colour of its own.
    static Color GetRawShapeColor(SHAPE shape);

    /// Rounds a direction of -180 to 180 degrees into its bin, 0 to 344.
    static int GetLowerPrecisionAngle(int angle);

    /// Of two templates that score alike, the one registered first wins.
    void RegisterShape(const RecognitionShape& added) { shape.push_back(added); }

    void Init();
    /// The pointer's position in world units. One that is not finite is ignored.
    void Add(Vec2 p);
    SHAPE Evaluate();

    /// Measures the stroke so far; `angleVariance` receives its total turning in degrees.
    RecognitionShape ShapeFromCurrentDrawing(int& angleVariance) const;
    int RecordedPointCount() const { return recordedPointCount; }

    /// The corners of the box around the origin and every stroke so far: Init does not clear it.
    Vec2 GetMin() const { return min; }
    Vec2 GetMax() const { return max; }

private:
    void AddPoint(Vec2 p);

    std::vector<Vec2> recorded = std::vector<Vec2>(maxRecordedPointCount);
    int recordedPointCount = 0;
    Vec2 lastPoint{0};
    Vec2 min{0};
    Vec2 max{0};
    std::vector<RecognitionShape> shape;
};

}  // namespace rune
