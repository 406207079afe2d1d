/*
 * Keeps the templates and sprites in one component that the rest of the game reaches through a
 * static handle. OnCreated sets the handle; after that Prefabs() gives read access to the fields,
 * and the static getters search the keyed lists. Those lists are vectors scanned in order, while
 * resources is a map keyed by path.
 */
#pragma once

#include <map>

#include "platform/graphics/sprite_library.h"
#include "platform/scene/object.h"
#include "player/save_data.h"
#include "recognition/shape.h"

namespace rune {

/// Where the rules find the templates and sprites that they make objects from. templates/ fills it.
class ObjectHelper : public Component {
public:
    using Templates = std::vector<Template>;

    // The order of the members matters, because the lookup unpacks an entry by position: key, then
    // value. The sprite is a plain pointer that this struct does not own or free.
    struct SHAPE_SPRITE {
        BALLOON_SHAPE shape;
        const Sprite* sprite;
    };
    // Serves both the spell list and the spell book list, so the type does not tell which picture
    // an entry holds; the list it sits in does.
    struct SPELL_SPRITE {
        SPELL spell;
        const Sprite* sprite;
    };
    using SPELL_BOOK_SPRITE = SPELL_SPRITE;
    // Follows the same layout of key, then value, so that the one lookup template serves it too.
    struct WIZARD_ENUM_NAME {
        WIZARD wizard;
        std::string wizardName;
    };

    // Null until an ObjectHelper has been created. The getters and Prefabs() dereference it
    // without a test, so nothing may call them earlier, such as from a static initializer.
    static inline Handle<ObjectHelper> instance;

    // The same shape can be a key in each of these lists, with a different picture in each.
    std::vector<SHAPE_SPRITE> balloonSprites, emptyBalloonSprites, chestBalloonSprites;
    /// Each face's rune alone, where the face has it.
    std::vector<SHAPE_SPRITE> balloonRuneSprites;
    std::vector<SPELL_SPRITE> spellSprites;
    std::vector<SPELL_BOOK_SPRITE> spellBookSprites;
    std::vector<WIZARD_ENUM_NAME> wizardEnumToName;
    /// Templates that are asked for by path, such as wizards/classic.
    std::map<std::string, Template> resources;

    // Knights
    Templates enemyRegularKnightPrefabs;
    Template enemyGoldenKnightPrefab, enemyDarkKnightPrefab, enemyThiefKnightPrefab,
        enemyKingKnightPrefab, enemyBellowsKnight, enemySpawnerKnightPrefab,
        enemyContinuousSpawnerKnightPrefab, enemyRainbowKnightPrefab, enemyHostageKnight,
        enemySpyPrefab, thiefKnightBagPrefab, thiefCoinPrefab;

    // Debris
    Templates regularKnight1Parts, regularKnight2Parts, regularKnight3Parts, goldenKnightParts,
        darkKnightParts, thiefKnightParts, kingKnightParts, chestParts, chestLockParts, barrelParts,
        princessChainParts, princessParts, timeAttackSpiderLeftParts, timeAttackSpiderRightParts,
        timeAttackSpiderHeadPart, timeAttackSpiderBodyPart;

    // Balloons
    Template balloonPrefab, balloonShapePrefab, comboBalloonPrefab, bigBalloonPrefab,
        wizardBalloonPrefab, balloonPopEffectPrefab, balloonExplosionPrefab, explodeBulletPrefab,
        lockPrefab;

    // Special objects
    Template princessPrefab, projectilePrefab, chestPrefab, vialPrefab, fairyPrefab,
        fairyFallingBottlePrefab, floatingSpellPrefab, explodingBarrelPrefab, spikePrefab,
        cannonSpikeLeftPrefab, bombTrapPrefab, bombTrapVertPrefab, deadBombPrefab, gargoylePrefab,
        ballOfLightPrefab, timeAttackSpiderPrefab, magicCarpetPrefab, laneTorchlightPrefab;
    Templates coinPrefabs;

    // Effects
    Template explosionPrefab, frogExplosionPrefab, puffPrefab, pillarMainPrefab, pillarColumnPrefab,
        pillarFirePrefab, pillarFloorFirePrefab;
    Templates bubbleParticlePrefabs, cartParticlePrefabs, mapParticlePrefabs;

    // Spells
    Template spellBoltPrefab, spellSlowdownPrefab, spellUnicornPrefab, spellFastForwardPrefab,
        spellTurretPrefab, spellExplodingBalloonsPrefab, spellGunHatPrefab, extraLifeMainPrefab,
        extraLifeFirePrefab, extraLifeEnemyBurnPrefab, turretBombPrefab, gunHatProjectilePrefab,
        unicornPrefab, spellDragonPrefab, spellDragonVortexPrefab, spellDragonHeadPrefab,
        spellDragonArmsPrefab, spellDragonBodyPrefab, spellDragonLegsPrefab, spellDragonTailPrefab;

    // Interface
    Template castleWallIndicatorPrefab, fontCharacterBigScorePrefab, fontCharacterClockScorePrefab,
        fontCharacterCoinScorePrefab, fontCharacterComboPrefab, UIBottomBannerEdge,
        UIBottomBannerMiddle, UISpellLife, UISpellBolt, UISpellSlowdown, UIStarOn, UIStarOff,
        popUpShopPrefab, popUpReceivedGiftPrefab, popUpNoMoreLivesPrefab;

    // Level
    Template genericLevelPrefab;

    /// Each is null, or empty, for a value that has no entry.
    static const Sprite* GetBallonShapeSprite(BALLOON_SHAPE type);
    // Searches its own list alone: a shape missing here does not fall back to the picture of the
    // full balloon.
    static const Sprite* GetEmptyBallonShapeSprite(BALLOON_SHAPE type);
    // Null is an ordinary answer here, so a caller has to test for it before using the sprite.
    static const Sprite* GetBalloonRuneSprite(BALLOON_SHAPE type);
    static const Sprite* GetChestShapeSprite(BALLOON_SHAPE type);
    static const Sprite* GetSpellSprite(SPELL spell);
    static const Sprite* GetSpellBookSprite(SPELL spell);
    // Returns a copy, which stays valid if the list changes later.
    static std::string GetWizardPrefabName(WIZARD wizardEnum);

    /// One of the looks, at random.
    static const Template& GetRegularKnightPrefab();

    // If a second ObjectHelper is created, it replaces the first, and all lookups go to the newer
    // one from then on.
    void OnCreated() override { instance = this; }
};

/// Short for ObjectHelper::instance.
inline const ObjectHelper& Prefabs() {
    // Const, so callers can make objects from the templates but cannot swap them through this
    // reference.
    return *ObjectHelper::instance;
}

}  // namespace rune
