#pragma once

#include <array>
#include <span>

#include "platform/core/color.h"
#include "platform/scene/object.h"
#include "player/save_data.h"
#include "recognition/shape.h"

namespace rune {

/// Casts spells, and knows which are running. Their effects hang below its object.
class SpellController : public Component {
public:
    static constexpr int FAST_FORWARD_FACTOR = 4;

    static inline Handle<SpellController> instance;

    /// Each is raised by its effect for as long as that lasts.
    static inline bool spellExtraLifeActive = false, spellSlowdownActive = false,
                       spellDragonActive = false, spellExplodingBalloons = false,
                       spellGunHat = false, spellFastForward = false, spellTurrets = false,
                       spellUnicorn = false;
    /// The one that the spell book is open at.
    static inline SPELL currentSpell = SPELL::NONE;

    /// NONE for a gesture that casts nothing.
    static SPELL GetSpellFromShape(SHAPE id);
    static SHAPE GetShapeOfSpell(SPELL spell);
    /// Throws for NONE.
    static Color GetColorOfSpell(SPELL spell);
    /// What kills and coins are multiplied by.
    static int ScoreFactor() { return spellUnicorn ? 2 : 1; }

    static bool CanUseSpell(SPELL s) { return s == currentSpell; }
    /// Casts it if the book is open at it.
    static void TriggerSpellUsingInventory(SPELL spell);
    static void TriggerSpellWithoutUsingInventory(SPELL spell);
    /// Sends a dragon along a drawing, or lengthens the flight of the one that is out.
    static void SpawnDragon(std::span<const Vec2> shapePoints);
    /// Every knight that still hangs falls.
    static void DropHangingEnemies();
    /// The same, with a jolt.
    static void DestroyAllFallingEnemies();
    static void DestroyLandedEnemies();
    /// Ends every effect and lowers every flag.
    static void DestroyActiveSpells();

    // The saved stock. Only BOLT, LIFE, DRAGON and SLOW have one; asking for another throws.

    static void LoadSpellInventory();
    static void SaveSpellInventory(bool savePrefs);
    static void DebugSpellInventory();
    static int GetSpellCount(SPELL spell);
    static void AddToSpellCount(SPELL spell, int amount);
    /// False, and no change, if there are not so many.
    static bool RemoveSpell(SPELL spell, int amount);

    void OnCreated() override { instance = this; }
    void OnStarted() override;
};

}  // namespace rune
