/*
 * Records a stroke as evenly spaced points and matches it against the registered templates. Add
 * fills the gaps between pointer positions, and Evaluate cuts the result into 31 segments,
 * measuring their directions, total turning and crossings. Turning decides which templates are
 * compared at all; the lowest score among those wins. The same measurements can be written out as
 * text for a new template.
 */
#include "recognition/shape_recognition.h"

#include "platform/core/log.h"
#include "recognition/util.h"

namespace rune {
namespace {

constexpr int SEGMENT_COUNT = RecognitionShape::SEGMENT_COUNT;
constexpr int recoAngleCount = SEGMENT_COUNT + 1;
constexpr int anglePrecision = 16;
/// A move or a segment must be longer than this, in world units, to count.
constexpr float THRESHOLD = 1;
/// How far a recorded template's turning window reaches to either side of its stroke's turning.
constexpr int AUTHORED_WINDOW_REACH = 100;

/// One of the stretches that a stroke is cut into for measuring.
struct Segment {
    // Leaves the segment unset; ShapeFromCurrentDrawing assigns each one before CountIntersections
    // reads them.
    Segment() = default;
    Segment(Vec2 from, Vec2 to)
        : from(from),
          to(to),
          bounds{{std::min(from.x, to.x), std::min(from.y, to.y)},
                 {std::max(from.x, to.x), std::max(from.y, to.y)}},
          counts(Distance(from, to) > THRESHOLD) {}

    int Angle() const {
        // Passing x before y, both taken as from minus to, puts 0 at straight down and 90 at left,
        // with y pointing up.
        const float degrees = Util::Degrees(std::atan2(from.x - to.x, from.y - to.y));
        return ShapeRecognition::GetLowerPrecisionAngle(static_cast<int>(degrees));
    }

    bool RunsInto(const Segment& other) const {
        // Two segments joined end to start touch without crossing. This can happen beyond direct
        // neighbours when the segments between them have no length.
        return counts && to != other.from &&
               Util::LinesIntersection(to, from, other.from, other.to);
    }

    Vec2 from, to;
    Rect bounds;
    bool counts;
};

using Segments = std::array<Segment, SEGMENT_COUNT>;

int CountIntersections(const Segments& segments) {
    int meetings = 0;
    for (int i = 0; i < SEGMENT_COUNT; ++i) {
        // Starts at i + 2 because neighbouring segments share an end point and would otherwise
        // meet every time.
        for (int j = i + 2; j < SEGMENT_COUNT; ++j) {
            const Segment& a = segments[i];
            const Segment& b = segments[j];
            if (a.bounds.Overlaps(b.bounds)) meetings += a.RunsInto(b) + b.RunsInto(a);
        }
    }
    // A true crossing is met from both of its segments.
    return meetings / 2;
}

// The wrap evens out the lopsided short angle: a turn between 344 and 16 counts as 32 in either
// direction.
int Turn(int from, int to) {
    return std::abs(Util::WrapToRange(Util::GetShortAngle(from, to), -180, 180));
}

std::string RegistrationText(const RecognitionShape& drawn, int angleVariance) {
    std::string text = fmt::format("\nreco.RegisterShape(\nnew RecognitionShape(\nSHAPE.{},\n",
                                   NameOf(ShapeAuthoring::shapeToSave));
    for (int i = 0; i < SEGMENT_COUNT; ++i) text += fmt::format("{}, ", drawn.shapeAngle[i]);
    // A stroke that turned 300 in total gets the window 200 to 400; one that turned 60 gets 0 to
    // 160.
    return text +
           fmt::format("\n{}, // min angle\n{}, // max angle\n{} // intersection count\n)); ",
                       std::max(0, angleVariance - AUTHORED_WINDOW_REACH),
                       angleVariance + AUTHORED_WINDOW_REACH, drawn.intersectionCount);
}

}  // namespace

// Division truncates toward zero, so -15 to 15 share bin 16. Likewise 90 becomes 96, and -90
// becomes -64 and wraps to 296. Recorded templates hold these bins, so a change here would put
// them out of step with new strokes.
int ShapeRecognition::GetLowerPrecisionAngle(int angle) {
    return Util::WrapToRange(anglePrecision * (angle / anglePrecision + 1), 0, 360);
}

void ShapeRecognition::Init() {
    recordedPointCount = 0;
    lastPoint = {0, 0};
    OUTPUT.clear();
}

void ShapeRecognition::Add(Vec2 p) {
    if (recordedPointCount == maxRecordedPointCount) return;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (recordedPointCount == 0) {
        lastPoint = p;
        AddPoint(p);
    }

    const float distance = Distance(lastPoint, p);
    if (!std::isfinite(distance)) return;
    // A leap of any length costs no more steps than could ever be stored.
    const int steps = static_cast<int>(std::min<float>(distance, maxRecordedPointCount));
    // A move of 1.9 units truncates to one step and is held back. As lastPoint stays put, slow
    // movement adds up until it reaches 2 units.
    if (steps <= THRESHOLD) return;

    const Vec2 from = lastPoint;
    const Vec2 step = (p - from) / distance;
    // A move of 3.5 units stores offsets 0, 1 and 2. The new position itself is stored as offset 0
    // of the next move; AddPoint drops it if it repeats the last point.
    for (int k = 0; k < steps; ++k) AddPoint(from + step * static_cast<float>(k));
    lastPoint = p;
}

inline void ShapeRecognition::AddPoint(Vec2 p) {
    if (recordedPointCount == maxRecordedPointCount) return;
    if (recordedPointCount > 0 && recorded[recordedPointCount - 1] == p) return;
    recorded[recordedPointCount++] = p;
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

RecognitionShape ShapeRecognition::ShapeFromCurrentDrawing(int& angleVariance) const {
    // Spreads 32 samples over the stroke: with 64 points they are 0, 2, 4 and so on to 62. The
    // index stays below the count, and an empty stroke reads the preallocated slot 0.
    const auto sample = [this](int i) { return recorded[i * recordedPointCount / recoAngleCount]; };

    RecognitionShape drawn;
    auto& angles = drawn.shapeAngle;
    Segments segments;
    angleVariance = 0;
    for (int i = 0; i < SEGMENT_COUNT; ++i) {
        segments[i] = {sample(i), sample(i + 1)};
        angles[i] = segments[i].Angle();
        if (i > 0 && segments[i].counts) angleVariance += Turn(angles[i - 1], angles[i]);
    }
    drawn.intersectionCount = CountIntersections(segments);
    return drawn;
}

SHAPE ShapeRecognition::Evaluate() {
    if (recordedPointCount < minLength) return SHAPE::NONE;

    int angleVariance = 0;
    const RecognitionShape drawn = ShapeFromCurrentDrawing(angleVariance);

    // Starting at the limit makes 1200 itself a miss. A template one crossing off has 250 added,
    // so its angle costs must total less than 950; five crossings off rule it out.
    int best = maxShapeVariation;
    SHAPE result = SHAPE::NONE;
    for (const RecognitionShape& candidate : shape) {
        if (!candidate.Admits(angleVariance)) continue;
        if (const int score = candidate.Score(drawn); score < best) {
            best = score;
            result = candidate.shapeId;
        }
    }

    if (ShapeAuthoring::OUTPUT_SHAPE_TO_REGISTER) {
        OUTPUT += RegistrationText(drawn, angleVariance);
        OUTPUT += fmt::format("//Shape recognized: {}({})\n\n", NameOf(result), best);
        Log("Logged to file.");
    }
    return result;
}

}  // namespace rune
