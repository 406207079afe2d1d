/*
 * Turns gestures into spells, casts them and keeps the stock of those that can be counted. A cast
 * either acts on the field at once or creates an effect below the controller's object, and some do
 * both. Effects that must not overlap are held back by their `instance`, which is set on creation
 * and cleared by Reset. The flags, the current spell and the stock are static, so they outlast a
 * single controller; OnStarted and DestroyActiveSpells bring them back in order between games.
 */
#include "game/spells/spell_controller.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/core/spawn_controller.h"
#include "game/objects/enemy.h"
#include "game/spells/dragon.h"
#include "game/spells/extra_life.h"
#include "game/spells/spell_book.h"
#include "game/spells/timed_spells.h"
#include "game/spells/turrets.h"
#include "game/spells/unicorn_spell.h"
#include "platform/core/log.h"
#include "platform/storage/store.h"
#include "player/sound_manager.h"
#include "recognition/util.h"

namespace rune {
namespace {

constexpr float DEBUG_SPELL_DELAY = 4;

struct SpellInfo {
    SPELL spell;
    SHAPE shape;
    Color color;
};

// Read in both directions, by shape and by spell. A search stops at the first match, so a spell or
// shape must not appear in two rows.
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

// Counts start at 0 until LoadSpellInventory fills them. A spell added here gets a stock, and is
// loaded and saved with the rest.
Stock spellInventory[]{{SPELL::BOLT}, {SPELL::LIFE}, {SPELL::DRAGON}, {SPELL::SLOW}};

/// Null if no row has that value in that column.
template <class Rows, class Value, class Column>
auto* FindRow(Rows& rows, Value value, Column column) {
    // `column` is a pointer to a member, by which the rows are compared. The result points into
    // the table itself, so writing through it changes the row.
    auto* found = std::ranges::find(rows, value, column);
    return found == std::end(rows) ? nullptr : found;
}

// Gives a reference into the table, so that callers can change the count in place. FROG, for one,
// has no row and throws.
int& CountOf(SPELL spell) {
    Stock* stock = FindRow(spellInventory, spell, &Stock::spell);
    if (!stock) throw std::out_of_range("Spell not in dictionary!");
    return stock->count;
}

// Hangs the new object below the controller, where DestroyActiveSpells looks for effects.
Object& Create(const Template& prefab, Vec2 position = {0, 0}) {
    return Instantiate(prefab, &SpellController::instance->GetObject(), position);
}

template <class Effect>
void CreateUnlessRunning(const Template& prefab) {
    // A second cast during the first is dropped; it does not lengthen the running effect.
    if (!Effect::instance) Create(prefab);
}

void CastBolt() {
    Util::HapticMedium();
    PlaySound("thunder");
    Create(Prefabs().spellBoltPrefab, {0, GameCamera::worldCameraTopRight.y});
    // The strike happens here at once; the object created above only plays the lightning.
    GameController::instance->ForEachNewestFirst(&FallingObject::Electrify);
}

// Works at a stroke and leaves no effect running, so it needs neither a flag nor an `instance`.
// Objects that are not enemies are passed over.
void CastFrog() {
    GameController::instance->ForEachNewestFirst([](FallingObject& object) {
        if (auto* enemy = object.Get<Enemy>()) enemy->TurnIntoFrog();
    });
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
    if (SaveData::spellToDebug2 == SPELL::NONE) return;
    // Unscaled, so the delay runs in real time whatever the speed of the game.
    Tween::After(*this, DEBUG_SPELL_DELAY, [] {
        SpawnController::SpawnBallOfLight(SaveData::spellToDebug2);
    }).Unscaled();
}

void SpellController::TriggerSpellUsingInventory(SPELL spell) {
    // Compares with the spell in the book, not with the stock. With the book at BOLT, a first BOLT
    // is cast and clears the current spell, so a second one stops here. Debug spells skip the
    // check.
    if (!SaveData::IsDebugSpellsOn() && !CanUseSpell(spell)) return;
    Log("# trigerring {}", NameOf(spell));
    TriggerSpellWithoutUsingInventory(spell);
    currentSpell = SPELL::NONE;
    GameController::GetSpellBook()->Close();
}

void SpellController::TriggerSpellWithoutUsingInventory(SPELL spell) {
    const ObjectHelper& prefabs = Prefabs();
    switch (spell) {
        case SPELL::SLOW:
            // Asked before the effect is created, because creation fills `instance` and the sound
            // would then never play.
            if (!SlowdownSpell::instance) PlaySound("slowdown");
            return CreateUnlessRunning<SlowdownSpell>(prefabs.spellSlowdownPrefab);
        case SPELL::LIFE:
            // Lava that is already sinking has given up its flag, so a new cast may rise beside
            // it.
            if (!ExtraLife::instance || ExtraLife::instance->IsDisappearing())
                Create(prefabs.extraLifeMainPrefab);
            return;
        case SPELL::BOLT: return CastBolt();
        case SPELL::FROG: return CastFrog();
        case SPELL::TURRET: return CreateUnlessRunning<TurretsSpell>(prefabs.spellTurretPrefab);
        case SPELL::FAST_FORWARD:
            return CreateUnlessRunning<FastForwardSpell>(prefabs.spellFastForwardPrefab);
        case SPELL::SPIKE:
            return CreateUnlessRunning<ExplodingBalloonsSpell>(
                prefabs.spellExplodingBalloonsPrefab);
        case SPELL::DRAGON:
            return CreateUnlessRunning<DragonVortex>(prefabs.spellDragonVortexPrefab);
        case SPELL::GUN_HAT: return CreateUnlessRunning<GunHatSpell>(prefabs.spellGunHatPrefab);
        case SPELL::UNICORN: return CreateUnlessRunning<UnicornSpell>(prefabs.spellUnicornPrefab);
        case SPELL::NONE: return;
    }
}

void SpellController::SpawnDragon(std::span<const Vec2> shapePoints) {
    if (!Dragon::instance) {
        // A new dragon's built-in path is replaced by the drawing.
        Create(Prefabs().spellDragonPrefab)
            .Get<Dragon>()
            ->path.assign(shapePoints.begin(), shapePoints.end());
    } else if (Dragon::instance->CanTakeMorePath()) {
        std::vector<Vec2>& path = Dragon::instance->path;
        for (const Vec2 point : shapePoints) {
            // Skips a point equal to the one before it, which would make a stretch of no length. A
            // path ending in A, given A, A, B, gains only B.
            if (point != path.back()) path.push_back(point);
        }
    }
}

void SpellController::DropHangingEnemies() {
    GameController::instance->ForEachOldestFirst([](FallingObject& object) {
        // Knights already falling are left as they are.
        if (object.Get<Enemy>() && !object.IsFalling()) object.LoseAllBalloons();
    });
}

void SpellController::DestroyAllFallingEnemies() {
    DropHangingEnemies();
    Util::HapticMedium();
}

void SpellController::DestroyLandedEnemies() {
    GameController::instance->ForEachNewestFirst([](FallingObject& object) {
        // The null test must come first, as objects other than knights have no Enemy to ask.
        if (const auto* enemy = object.Get<Enemy>(); !enemy || !enemy->HasLanded()) return;
        object.LoseAllBalloons();
        object.ObjectHitByDragon();
    });
}

void SpellController::DestroyActiveSpells() {
    // After a restart `instance` is already the next game's, which has none.
    for (const Object* child : instance->GetObject().Children()) {
        // Reset is virtual, so a SingleSpell also clears its `instance` and the next game can cast
        // it again.
        if (auto* effect = child->Get<SpellEffect>()) effect->Reset();
    }
    // Covers flags that are still up with no effect left to lower them.
    spellExtraLifeActive = spellSlowdownActive = spellDragonActive = spellExplodingBalloons = false;
    spellGunHat = spellFastForward = spellTurrets = spellUnicorn = false;
}

void SpellController::LoadSpellInventory() {
    // Play never takes the stock below nothing, so a count under that comes from a damaged save
    // and is held at 0, where a purchase shows at once.
    for (auto& [spell, count] : spellInventory)
        count = std::max(Store::GetInt(NameOf(spell), 0), 0);
}

void SpellController::SaveSpellInventory(bool savePrefs) {
    Log("saving spell inventory...");
    // The spell's name is the key in the store, so a changed name would no longer find its old
    // count.
    for (const auto& [spell, count] : spellInventory) Store::SetInt(NameOf(spell), count);
    // Without `savePrefs` the values are only set, and the caller can save them later along with
    // others.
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
    // The leading 0LL makes the sum 64 bits wide before it is clamped, so INT_MAX plus 1 stays
    // INT_MAX instead of overflowing. A negative amount is not stopped at 0; RemoveSpell is the
    // one that checks.
    count = static_cast<int>(std::clamp<long long>(0LL + count + amount, INT_MIN, INT_MAX));
}

bool SpellController::RemoveSpell(SPELL spell, int amount) {
    Stock* stock = FindRow(spellInventory, spell, &Stock::spell);
    // Unlike CountOf, this answers false for a spell without a stock. With 2 held, asking for 3
    // changes nothing, and asking for 2 leaves 0.
    if (!stock || stock->count < amount) return false;
    stock->count -= amount;
    return true;
}

}  // namespace rune
