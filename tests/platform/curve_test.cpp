/*
 * Samples a three-key curve before, between, on and past its keys; 0.25 lies halfway from 2 to 4,
 * hence 3.
 */
#include "platform/core/curve.h"

#include <gtest/gtest.h>

namespace rune {
namespace {

TEST(Curve, RunsStraightBetweenKeysAndHoldsItsEnds) {
    const Curve curve{{0, 2}, {0.5f, 4}, {1, 0}};
    for (auto [time, value] : {Curve::Key{-3, 2}, {0.25f, 3}, {0.5f, 4}, {0.75f, 2}, {9, 0}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << "at " << time;
    }
}

}  // namespace
}  // namespace rune
