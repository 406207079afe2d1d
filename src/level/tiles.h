#pragma once

#include <span>
#include <string_view>

#include "level/level.h"

/// The names that level files use, and what each means. The compiler checks sources against them.
namespace rune::Tiles {

/// A tile of the first column.
struct Setting {
    std::string_view name;
    void (*apply)(LevelSettings&);
};

/// A level property that holds a whole number.
struct Number {
    std::string_view name;
    int LevelSettings::*field;
    int fallback;
};

/// A tile that sets something on its keyframe. Null `apply` for those that shape the timeline.
struct Parameter {
    std::string_view name;
    void (*apply)(LevelKeyframe&);
};

/// A tile that offers an element, and the balloon sets that the element draws from.
struct Element {
    enum Sets { NO_SETS = 0, PRIMARY = 1, SECONDARY = 2, TERTIARY = 4, UNIQUE = 8 };

    std::string_view name;
    ELEMENT element;
    int sets = NO_SETS;
    ELEMENT spawnedAs = element;
};

/// A tile that offers a balloon with one of these shapes.
struct Balloon {
    std::string_view name;
    std::vector<BALLOON_SHAPE> shapes;
};

/// A tile that marks the balloon read just before it.
struct Attribute {
    std::string_view name;
    bool BALLOON_DEF::*flag;
};

/// A tile that opens a set of balloons.
struct Marker {
    std::string_view name;
    GroupDistribution LevelKeyframe::*destination;
};

inline constexpr std::string_view SAUSAGE = "bal_sausage";
inline constexpr std::string_view TIME = "time";
inline constexpr std::string_view NOTES = "notes";
inline constexpr std::string_view SPELL_LIMIT = "limited_spells_amount";
/// The weight that one tile adds to what it offers.
inline constexpr float DEFAULT_PROBABILITY = 0.1f;

std::span<const Number> Numbers();

// Each gives null for a name that is not of its kind.
const Setting* FindSetting(std::string_view name);
const Number* FindNumber(std::string_view name);
const Parameter* FindParameter(std::string_view name);
const Element* FindElement(std::string_view name);
const Element* FindElement(ELEMENT element);
const Balloon* FindBalloon(std::string_view name);
const Attribute* FindAttribute(std::string_view name);
const Marker* FindMarker(std::string_view name);

/// Adds one tile's weight to `value`.
template <class T>
void Offer(RandomDistribution<T>& choices, T value) {
    for (auto& entry : choices.distribution) {
        if (entry.value != value) continue;
        entry.probability += DEFAULT_PROBABILITY;
        return;
    }
    choices.distribution.emplace_back(value, DEFAULT_PROBABILITY);
}

}  // namespace rune::Tiles
