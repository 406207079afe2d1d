#pragma once

#include <array>
#include <optional>
#include <string>

#include "player/choices.h"

namespace rune {

/// What opens the hidden field of the settings menu, and the words that it understands.
struct DeveloperSettings {
    struct SpellChoice {
        int slot;  ///< 0 or 1.
        SPELL spell;
    };

    static DeveloperSettings current;

    int presses = 7;
    /// The longest pause between two of them, in seconds.
    float pressGap = 0.5f;

    std::string makerOnlyWord = "SilentOwlet";
    std::string wipeWord = "plonk";
    /// A slot's prefix followed by a spell's word puts that spell into that debug slot.
    std::array<std::string, 2> slotPrefixes = {"j4", "j8"};
    /// In the order of SPELL, from NONE.
    std::array<std::string, 11> spellWords = {"zilp", "torp",  "kvex",   "murn",   "quabbe", "plim",
                                              "dw",   "grelm", "wibnax", "folzed", "trabiks"};

    std::optional<SpellChoice> Find(std::string_view word) const;
};

}  // namespace rune
