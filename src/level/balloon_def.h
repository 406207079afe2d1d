#pragma once

#include <vector>

#include "recognition/shape.h"

namespace rune {

enum class BALLOON_TYPE { NORMAL, HIDDEN, SAUSAGE };

/// One balloon, as a level defines it.
struct BALLOON_DEF {
    BALLOON_SHAPE shape = BALLOON_SHAPE::VERT_LINE;
    BALLOON_TYPE type = BALLOON_TYPE::NORMAL;
    bool spikedHoriz = false;
    bool spikedDiag = false;
    bool timed = false;
    bool indestructible = false;
    bool blank = false;
    bool inflatable = false;
    std::vector<BALLOON_SHAPE> extraBalloons;  ///< A sausage's queue, bottom first.

    bool operator==(const BALLOON_DEF&) const = default;
};

/// A set of balloons: each slot gives one, chosen among the slot's alternatives.
struct GROUP_DEF {
    using Slot = std::vector<BALLOON_DEF>;

    std::vector<Slot> elements;

    bool operator==(const GROUP_DEF&) const = default;
    int GetHashCode() const {
        int hash = 0;
        for (const Slot& slot : elements) hash += 1 + static_cast<int>(slot.size());
        return hash;
    }
};

}  // namespace rune
