/*
 * Finds sprites and names by scanning the key and value lists of the one ObjectHelper instance,
 * and picks regular knight templates at random. Every getter goes through that instance, so it
 * must exist before the first call.
 */
#include "game/core/object_helper.h"

#include "platform/core/random.h"

namespace rune {
namespace {

// Works for any struct of two members, unpacked by position with the key first. If a key is listed
// twice, the first entry wins.
template <class Entry, class Key>
auto LookUp(const std::vector<Entry>& entries, Key wanted) {
    for (const auto& [key, value] : entries) {
        if (key == wanted) return value;
    }
    // The empty braces zero the pointer, so a miss gives null and not an indeterminate value.
    const auto [noKey, nothing] = Entry{};
    return nothing;
}

}  // namespace

const Sprite* ObjectHelper::GetBallonShapeSprite(BALLOON_SHAPE type) {
    return LookUp(instance->balloonSprites, type);
}

const Sprite* ObjectHelper::GetEmptyBallonShapeSprite(BALLOON_SHAPE type) {
    return LookUp(instance->emptyBalloonSprites, type);
}

const Sprite* ObjectHelper::GetBalloonRuneSprite(BALLOON_SHAPE type) {
    return LookUp(instance->balloonRuneSprites, type);
}

const Sprite* ObjectHelper::GetChestShapeSprite(BALLOON_SHAPE type) {
    return LookUp(instance->chestBalloonSprites, type);
}

const Sprite* ObjectHelper::GetSpellSprite(SPELL spell) {
    return LookUp(instance->spellSprites, spell);
}

const Sprite* ObjectHelper::GetSpellBookSprite(SPELL spell) {
    return LookUp(instance->spellBookSprites, spell);
}

std::string ObjectHelper::GetWizardPrefabName(WIZARD wizardEnum) {
    return LookUp(instance->wizardEnumToName, wizardEnum);
}

const Template& ObjectHelper::GetRegularKnightPrefab() {
    return Random::Pick(instance->enemyRegularKnightPrefabs);
}

}  // namespace rune
