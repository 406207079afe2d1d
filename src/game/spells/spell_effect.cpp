/*
 * Lowers the effect's flag, if it has one, and destroys it.
 */
#include "game/spells/spell_effect.h"

namespace rune {

void SpellEffect::Reset() {
    if (flag) *flag = false;
    DestroyObject();
}

}  // namespace rune
