/*
 * Supplies the geometry, range wrapping, screen conversion, digit text and haptic calls that other
 * code shares. The intersection tests build on a cross product, whose sign tells on which side of
 * a line a point lies.
 */
#include "recognition/util.h"

#include <algorithm>

#include "platform/graphics/camera.h"
#include "platform/services/haptics.h"

namespace rune::Util {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Brings in a value that is less than one range outside.
template <class T>
T WrapOnce(T value, T minimum, T maximum) {
    if (value < minimum) value += maximum - minimum;
    if (value >= maximum) value -= maximum - minimum;
    return value;
}

}  // namespace

// The remainder keeps the sign of its left operand, so one correction is enough: -64 in 0 to 360
// becomes 296, and 360 becomes 0. The bounds must differ, or the remainder divides by zero.
int WrapToRange(int initial, int minimum, int maximum) {
    return WrapOnce((initial - minimum) % (maximum - minimum) + minimum, minimum, maximum);
}

float WrapToRange(float initial, float minimum, float maximum) {
    return WrapOnce(std::fmod(initial - minimum, maximum - minimum) + minimum, minimum, maximum);
}

int ComputeDirection(Vec2 p, Vec2 a, Vec2 b) {
    const float side = Cross(b - p, a - p);
    return (side > 0) - (side < 0);
}

// Tests b against the box around p and a, which answers the question only if the three are already
// known to lie on one line.
bool IsOnSegment(Vec2 p, Vec2 a, Vec2 b) {
    return IsInRange(b.x, std::min(p.x, a.x), std::max(p.x, a.x)) &&
           IsInRange(b.y, std::min(p.y, a.y), std::max(p.y, a.y));
}

bool LinesIntersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const int d1 = ComputeDirection(b1, b2, a1);
    const int d2 = ComputeDirection(b1, b2, a2);
    const int d3 = ComputeDirection(a1, a2, b1);
    const int d4 = ComputeDirection(a1, a2, b2);
    // The segments cross when each has its ends on opposite sides of the other. The tests below
    // add touching ends and overlaps along one line.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && IsOnSegment(b1, b2, a1)) || (d2 == 0 && IsOnSegment(b1, b2, a2)) ||
           (d3 == 0 && IsOnSegment(a1, a2, b1)) || (d4 == 0 && IsOnSegment(a1, a2, b2));
}

INTERSECTION_RESULT SegmentsIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    const Vec2 first = p1 - p2;
    const Vec2 second = p3 - p4;
    const Vec2 between = p1 - p3;
    const float denominator = Cross(first, second);
    if (denominator == 0) return {.isParallelOrCoincident = true};

    // The fractions run from p1 to p2 and from p3 to p4. For (0,0)-(4,0) and (1,-1)-(1,1) they are
    // 0.25 and 0.5, giving the point (1,0).
    const float alongFirst = Cross(between, second) / denominator;
    const float alongSecond = -Cross(first, between) / denominator;
    if (!IsInRange(alongFirst, 0, 1) || !IsInRange(alongSecond, 0, 1)) return {};
    return {.isIntersected = true, .intersectionPoint = Lerp(p1, p2, alongFirst)};
}

Vec2 WorldToReferenceScreenPos(Vec2 worldPos, int refWidth, int refHeight) {
    return (Camera::WorldToViewport(worldPos) - 0.5f) * Vec2(refWidth, refHeight);
}

// Writes one sprite tag for each digit and drops the sign, so -12 and 12 give the same text.
std::string IntToSpriteText(int num) {
    std::string stringBuilder;
    for (const char digit : std::to_string(num)) {
        if (digit != '-') stringBuilder.append("<sprite=").append(1, digit).append(">");
    }
    return stringBuilder;
}

void HapticLow() {
    Haptics::Light();
}

void HapticMedium() {
    Haptics::Heavy();
}

}  // namespace rune::Util
