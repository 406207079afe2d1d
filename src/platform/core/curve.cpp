/*
 * Finds the keys on either side of a time by scanning forwards, and interpolates between them.
 */
#include "platform/core/curve.h"

#include "platform/core/math.h"

namespace rune {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Negated so that a NaN time also ends here.
    if (!(time > keys.front().time)) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        // Of two keys at the same time the later wins, and the divisor is never zero.
        if (time < to.time) {
            return Lerp(from.value, to.value, (time - from.time) / (to.time - from.time));
        }
    }
    return keys.back().value;
}

}  // namespace rune
