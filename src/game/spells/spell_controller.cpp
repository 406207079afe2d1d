#include "game/spells/spell_controller.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "game/core/game_controller.h"
#include "game/objects/enemy.h"
#include "platform/core/log.h"
#include "platform/storage/store.h"
#include "recognition/util.h"

namespace rune {
namespace {

struct SpellInfo {
    SPELL spell;
    SHAPE shape;
    Color color;
};

constexpr SpellInfo SPELLS[]{
    {SPELL::SLOW, SHAPE::SPIRAL, Color::Hex(0xae9d71)},
    {SPELL::BOLT, SHAPE::BOLT, Color::Hex(0x029ccf)},
    {SPELL::LIFE, SHAPE::HEART, Color::Hex(0xeeb9d3)},
    {SPELL::TURRET, SHAPE::M, Color::Hex(0xffb640)},
    {SPELL::FROG, SHAPE::OMEGA, Color::Hex(0x88d95d)},
    {SPELL::FAST_FORWARD, SHAPE::PHI, Color::Hex(0xffdc02)},
    {SPELL::SPIKE, SHAPE::N, Color::Hex(0xb07a28)},
    {SPELL::DRAGON, SHAPE::DRAGON, Color::Hex(0xff2c3e)},
    {SPELL::GUN_HAT, SHAPE::DELTA, Color::Hex(0xc020c0)},
    {SPELL::UNICORN, SHAPE::E_LOOP, WHITE},
};

struct Stock {
    SPELL spell;
    int count = 0;
};

Stock spellInventory[]{{SPELL::BOLT}, {SPELL::LIFE}, {SPELL::DRAGON}, {SPELL::SLOW}};

/// Null if no row has that value in that column.
template <class Rows, class Value, class Column>
auto* FindRow(Rows& rows, Value value, Column column) {
    auto* found = std::ranges::find(rows, value, column);
    return found == std::end(rows) ? nullptr : found;
}

int& CountOf(SPELL spell) {
    Stock* stock = FindRow(spellInventory, spell, &Stock::spell);
    if (!stock) throw std::out_of_range("Spell not in dictionary!");
    return stock->count;
}

}  // namespace

SPELL SpellController::GetSpellFromShape(SHAPE id) {
    const SpellInfo* info = FindRow(SPELLS, id, &SpellInfo::shape);
    return info ? info->spell : SPELL::NONE;
}

SHAPE SpellController::GetShapeOfSpell(SPELL spell) {
    const SpellInfo* info = FindRow(SPELLS, spell, &SpellInfo::spell);
    return info ? info->shape : SHAPE::NONE;
}

Color SpellController::GetColorOfSpell(SPELL spell) {
    const SpellInfo* info = FindRow(SPELLS, spell, &SpellInfo::spell);
    if (!info) throw std::out_of_range("Spell color not defined in directory!");
    return info->color;
}

void SpellController::OnStarted() {
    LoadSpellInventory();
    spellExtraLifeActive = spellDragonActive = spellSlowdownActive = false;
}

void SpellController::TriggerSpellUsingInventory(SPELL spell) {
    if (!SaveData::IsDebugSpellsOn() && !CanUseSpell(spell)) return;
    Log("# trigerring {}", NameOf(spell));
    TriggerSpellWithoutUsingInventory(spell);
    currentSpell = SPELL::NONE;
}

void SpellController::TriggerSpellWithoutUsingInventory(SPELL) {}

void SpellController::DestroyAllFallingEnemies() {
    GameController::instance->ForEachOldestFirst([](FallingObject& object) {
        if (object.Get<Enemy>() && !object.IsFalling()) object.LoseAllBalloons();
    });
    Util::HapticMedium();
}

void SpellController::DestroyLandedEnemies() {
    GameController::instance->ForEachNewestFirst([](FallingObject& object) {
        if (const auto* enemy = object.Get<Enemy>(); !enemy || !enemy->HasLanded()) return;
        object.LoseAllBalloons();
        object.ObjectHitByDragon();
    });
}

void SpellController::DestroyActiveSpells() {
    spellExtraLifeActive = spellSlowdownActive = spellDragonActive = spellExplodingBalloons = false;
    spellGunHat = spellFastForward = spellTurrets = spellUnicorn = false;
}

void SpellController::LoadSpellInventory() {
    for (auto& [spell, count] : spellInventory) count = Store::GetInt(NameOf(spell), 0);
}

void SpellController::SaveSpellInventory(bool savePrefs) {
    Log("saving spell inventory...");
    for (const auto& [spell, count] : spellInventory) Store::SetInt(NameOf(spell), count);
    if (savePrefs) Store::Save();
}

void SpellController::DebugSpellInventory() {
    for (const auto& [spell, count] : spellInventory) Log("Spell {}:{}", NameOf(spell), count);
}

int SpellController::GetSpellCount(SPELL spell) {
    return CountOf(spell);
}

void SpellController::AddToSpellCount(SPELL spell, int amount) {
    int& count = CountOf(spell);
    count = static_cast<int>(std::clamp<long long>(0LL + count + amount, INT_MIN, INT_MAX));
}

bool SpellController::RemoveSpell(SPELL spell, int amount) {
    Stock* stock = FindRow(spellInventory, spell, &Stock::spell);
    if (!stock || stock->count < amount) return false;
    stock->count -= amount;
    return true;
}

}  // namespace rune
