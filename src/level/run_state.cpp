/*
 * Chooses a spell in strict order: the debug override, then the last unlocked spell, then a random
 * pick from the unlocked list, with NONE when that list is empty.
 */
#include "level/run_state.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "player/save_data.h"

namespace rune {

SPELL SpawnCounters::GetRandomSpell() {
    if (SaveData::spellToDebug != SPELL::NONE) return SaveData::spellToDebug;
    if (SaveData::lastUnlockedSpell != SPELL::NONE) return SaveData::lastUnlockedSpell;
    const auto unlocked = SaveData::GetUnlockedSpellsEnumList();
    Log("unlocked spells count:{}", unlocked.size());
    return unlocked.empty() ? SPELL::NONE : Random::Pick(unlocked);
}

}  // namespace rune
