/*
 * Gives each saved enum its name by position: an overload keeps a table in the order of its enum
 * and hands it, with the enum's first value, to one shared lookup. Numbers outside the table get
 * an empty name, which SaveData relies on to spot a stored selection that means nothing.
 */
#include "player/choices.h"

#include <span>

namespace rune {
namespace {

template <class Enum>
std::string_view NameIn(std::span<const std::string_view> names, Enum value, Enum first) {
    // A value below `first` wraps to a huge index, so one comparison guards both ends: SLOW, 0
    // less -1, is index 1, while -2 gives an empty name.
    const auto index = static_cast<std::size_t>(value) - static_cast<std::size_t>(first);
    return index < names.size() ? names[index] : "";
}

}  // namespace

std::string_view NameOf(MODE mode) {
    static constexpr std::string_view NAMES[] = {"ZEN", "CLASSIC", "INSANE"};
    // TIMEATTACK is 100, beyond the table's three names, so it is matched by itself.
    return mode == MODE::TIMEATTACK ? "TIMEATTACK" : NameIn(NAMES, mode, MODE::ZEN);
}

std::string_view NameOf(SPELL spell) {
    static constexpr std::string_view NAMES[] = {"NONE",   "SLOW",    "BOLT",         "LIFE",
                                                 "TURRET", "FROG",    "FAST_FORWARD", "SPIKE",
                                                 "DRAGON", "GUN_HAT", "UNICORN"};
    return NameIn(NAMES, spell, SPELL::NONE);
}

std::string_view NameOf(WIZARD wizard) {
    static constexpr std::string_view NAMES[] = {
        "CLASSIC",    "WICKED_WITCH", "FAIRY",    "MERLIN",   "FORTUNE_TELLER", "DRUID",
        "OWL",        "TAVROL",       "GENIE",    "CAT_LADY", "JINXED_CAT",     "MAGICIAN",
        "LEPRECHAUN", "INVIZIBLE",    "SHAMAN",   "MEDUSA",   "SKULL",          "SHAOLIN_MONK",
        "WARLOCK",    "PSYCHIC",      "DRUMLOCK", "RANDOM"};
    return NameIn(NAMES, wizard, WIZARD::CLASSIC);
}

std::string_view NameOf(BACKGROUND background) {
    static constexpr std::string_view NAMES[] = {"CLASSIC",   "DRUMLOCK", "JOUSTING",
                                                 "BEANSTALK", "MAGMA",    "RANDOM"};
    return NameIn(NAMES, background, BACKGROUND::CLASSIC);
}

}  // namespace rune
