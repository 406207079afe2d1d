#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "recognition/shape.h"

namespace rune {

/// A drawing reduced to what the recognizer compares: a template, or a stroke just measured.
struct RecognitionShape {
    static constexpr int SEGMENT_COUNT = 31;
    /// Added to a score for each crossing too many or too few.
    static constexpr int intersectionWeight = 250;

    /// Degrees clockwise from straight down, 0 to 368, for each segment. The slot after the last
    /// segment never counts; it rounds the array up to whole vector registers.
    using Angles = std::array<std::int16_t, SEGMENT_COUNT + 1>;

    SHAPE shapeId = SHAPE::NONE;
    Angles shapeAngle{};
    /// The least and the most total turning of a stroke that this template may match.
    int minAngleVariance = 0;
    int maxAngleVariance = 0;
    int intersectionCount = 0;

    RecognitionShape() = default;
    /// Takes an angle for each segment, with or without one for the spare slot.
    template <std::size_t COUNT>
    requires(COUNT == SEGMENT_COUNT || COUNT == SEGMENT_COUNT + 1) constexpr RecognitionShape(
        SHAPE id, const std::int16_t (&angles)[COUNT], int minTurning, int maxTurning,
        int crossings)
        : shapeId(id),
          minAngleVariance(minTurning),
          maxAngleVariance(maxTurning),
          intersectionCount(crossings) {
        std::copy_n(angles, COUNT, shapeAngle.begin());
        shapeAngle.back() = angles[COUNT - 1];
    }

    /// |Util::GetShortAngle(expected, drawn)| without the division. It is lopsided: 344 against a
    /// drawn 16 costs 32, but 16 against a drawn 344 costs 328.
    static constexpr std::int16_t AngleCost(std::int16_t expected, std::int16_t drawn) {
        const std::int16_t difference = expected - drawn;
        const std::int16_t folded = std::min<std::int16_t>(difference, 360 - difference);
        return std::max<std::int16_t>(folded, -folded);
    }

    bool Admits(int angleVariance) const {
        return minAngleVariance <= angleVariance && angleVariance <= maxAngleVariance;
    }

    /// How far `drawn` is from this template: 0 for a perfect copy.
    int Score(const RecognitionShape& drawn) const {
        // Summing every slot in 16 bits and taking the spare one off again lets this vectorise.
        std::int16_t sum = 0;
        for (std::size_t i = 0; i < shapeAngle.size(); ++i) {
            sum += AngleCost(shapeAngle[i], drawn.shapeAngle[i]);
        }
        return sum - AngleCost(shapeAngle.back(), drawn.shapeAngle.back()) +
               intersectionWeight * std::abs(intersectionCount - drawn.intersectionCount);
    }
};

}  // namespace rune
