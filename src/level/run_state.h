#pragma once

namespace rune {

enum class SPELL;

/// The numbers of the game being played. GameController inherits and resets them.
struct RunState {
    static inline int gameOver = 0;  ///< Frames since the run ended; 0 while it lasts.
    static inline bool levelFailed = false;
    static inline int killCount = 0;
    static inline int coinCount = 0;
    static inline int comboCount = 0;
    static inline int comboLevel = 1;
    static inline float timeLeft = 0;  ///< Seconds.
    static inline bool timerEnabled = false;
    static inline int castleWall = 0;
    static inline int spellsLeft = 0;
    static inline int fairiesCollected = 0;
    static inline int reviveNumber = 0;
    static inline bool gamePaused = false;
    static inline float globalSpeedMultiplier = 1;
    /// What the settings let a player set it to. At the slowest, ticks come twice as often and
    /// carriers fall at half the pace, so that four times as many are in the air.
    static constexpr float SLOWEST_SPEED = 0.5f, FASTEST_SPEED = 2;
    static inline int totalKnightsSpawned = 0;
    static inline int totalElementsSpawned = 0;
};

/// Where the spawner lets carriers go and how often: the game places them by these, and a level's
/// crowd is counted by them. SpawnController inherits them.
struct SpawnPlaces {
    static constexpr float SPAWN_POS_Y = 380;
    /// How far above that a grid's rows and a batch's stack start.
    static constexpr float GRID_ROW_HEIGHT = 70;
    static constexpr float STACK_HEIGHT = 50;
    static constexpr int LANES = 3;
    /// Levels give their spawn period in these.
    static constexpr float TICKS_PER_SECOND = 50;
};

/// How a spawner knight throws: how long after a throw it has its next pair of projectiles in
/// hand, how long they fly to their lanes, and how much quicker than it they then fall.
struct SpawnerThrows {
    static constexpr float RELOAD = 2.5f;
    static constexpr float THROW_SECONDS = 0.5f;
    static constexpr float THROWN_GRAVITY = 1.5f;
};

/// The kill count at which each rare element last spawned. SpawnController inherits and sets them.
struct SpawnCounters {
    static inline int lastGolden = 0;
    static inline int lastDark = 0;
    static inline int lastThief = 0;
    static inline int lastSpell = 0;
    static inline int lastChest = 0;
    static inline int lastFairy = 0;
    static inline int lastVial = 0;

    /// For a bubble or a vial: the spell just bought, else any that the player owns, else NONE.
    static SPELL GetRandomSpell();
};

}  // namespace rune
