#pragma once

#include <string_view>

namespace rune {

// These are saved as numbers, so their values must never change.
enum class MODE { ZEN, CLASSIC, INSANE, TIMEATTACK = 100 };
enum class SPELL {
    NONE = -1,
    SLOW,
    BOLT,
    LIFE,
    TURRET,
    FROG,
    FAST_FORWARD,
    SPIKE,
    DRAGON,
    GUN_HAT,
    UNICORN
};
enum class WIZARD {
    CLASSIC,
    WICKED_WITCH,
    FAIRY,
    MERLIN,
    FORTUNE_TELLER,
    DRUID,
    OWL,
    TAVROL,
    GENIE,
    CAT_LADY,
    JINXED_CAT,
    MAGICIAN,
    LEPRECHAUN,
    INVIZIBLE,
    SHAMAN,
    MEDUSA,
    SKULL,
    SHAOLIN_MONK,
    WARLOCK,
    PSYCHIC,
    DRUMLOCK,
    RANDOM
};
enum class BACKGROUND { CLASSIC, DRUMLOCK, JOUSTING, BEANSTALK, MAGMA, RANDOM };

/// As spelt above; empty for any other value.
std::string_view NameOf(MODE mode);
std::string_view NameOf(SPELL spell);
std::string_view NameOf(WIZARD wizard);
std::string_view NameOf(BACKGROUND background);

}  // namespace rune
