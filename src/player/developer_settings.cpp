/*
 * Matches a word against each slot prefix joined to each spell word, and gives the slot and spell
 * that fit.
 */
#include "player/developer_settings.h"

namespace rune {

DeveloperSettings DeveloperSettings::current;

auto DeveloperSettings::Find(std::string_view word) const -> std::optional<SpellChoice> {
    for (int slot = 0; slot < std::ssize(slotPrefixes); ++slot) {
        for (int i = 0; i < std::ssize(spellWords); ++i) {
            // The words start at NONE, which is -1, so index 1 is SLOW, 0.
            if (word == slotPrefixes[slot] + spellWords[i])
                return SpellChoice{slot, static_cast<SPELL>(i - 1)};
        }
    }
    return std::nullopt;
}

}  // namespace rune
