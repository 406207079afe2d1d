#pragma once

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/math.h"

/// Small helpers that the recognizer and the rest of the game share.
namespace rune::Util {

struct INTERSECTION_RESULT {
    bool isIntersected = false;
    bool isParallelOrCoincident = false;
    std::optional<Vec2> intersectionPoint;
};

/// The edges are inside.
inline bool IsPointInRect(Vec2 point, const Rect& rect) {
    return rect.Contains(point);
}

constexpr bool IsInRange(float value, float minimum, float maximum) {
    return minimum <= value && value <= maximum;
}

/// Folds only differences above 180: (344, 16) gives 32, but (16, 344) gives -328.
constexpr int GetShortAngle(int a1, int a2) {
    const int difference = (a1 - a2) % 360;
    return difference > 180 ? 360 - difference : difference;
}

/// Into [minimum, maximum).
int WrapToRange(int initial, int minimum, int maximum);
float WrapToRange(float initial, float minimum, float maximum);

/// 1 if `b` is to the right of the line from `p` through `a`, -1 if to its left, 0 if on it.
int ComputeDirection(Vec2 p, Vec2 a, Vec2 b);
/// Whether `b`, known to be on the line through `p` and `a`, lies between them.
bool IsOnSegment(Vec2 p, Vec2 a, Vec2 b);
/// Whether two segments cross, touch or overlap.
bool LinesIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
/// Where the segment p1-p2 meets p3-p4. Parallel segments have no such point, even if they overlap.
INTERSECTION_RESULT SegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

/// Multiplies before it divides, unlike rune::Degrees: the recognizer truncates the result, so the
/// last bit matters.
constexpr float Degrees(float radians) {
    return radians * 180 / PI;
}

constexpr float Radians(float degrees) {
    return degrees * PI / 180;
}

/// From components of 0 to 255.
constexpr Color ConvertColor(int r, int g, int b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1};
}

/// The offset of `worldPos` from the middle of the screen, were the screen of the given size.
Vec2 WorldToReferenceScreenPos(Vec2 worldPos, int refWidth, int refHeight);

/// The digits of `num`, without its sign, as tags for the digit font: "<sprite=4><sprite=2>".
std::string IntToSpriteText(int num);

void HapticLow();
/// The device's heavy pulse.
void HapticMedium();

}  // namespace rune::Util
