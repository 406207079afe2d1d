#pragma once

#include <array>
#include <map>

#include "game/core/tuning.h"
#include "game/objects/falling_object.h"
#include "level/run_state.h"
#include "player/save_data.h"

namespace rune {

class Background;
class Camera;
class MagicCarpetCatcher;
class SpellBook;
class SpriteRenderer;
class Text;
class TextComponent;
class Wizard;

/// Runs one game: sets it up, drives the spawner, routes the player's drawings and counts out its
/// end. The static run state outlives it, for the screens that follow.
class GameController : public Component, public RunState {
public:
    /// Frames for which a combo stays open.
    static constexpr int COMBO_CHAIN_TIME = 180;
    static constexpr float SPAWN_POS_Y = SpawnPlaces::SPAWN_POS_Y;
    /// The castle wall's indicators stand in a row from the bottom right corner, so far in.
    static constexpr float WALL_INDICATOR_MARGIN = 16;
    static constexpr float WALL_INDICATOR_SPACING = 28;

    static inline Handle<GameController> instance;
    static inline Handle<Level> currentLevelDefinition;
    static inline Handle<Wizard> currentCharacter;
    static inline Handle<Camera> cam;
    static inline Handle<Object> collectedFairyBottleObject;
    static inline Handle<TextComponent> chestCoinsObject;
    /// The census: how many of each kind are still a threat or a prize.
    static inline std::map<ELEMENT, int> activeElements;
    static inline int totalActiveElements = 0;
    /// The level's rule, until the end of a gun hat grounds the wizard for the rest of this run.
    static inline bool magicCarpet = false;
    static inline Handle<MagicCarpetCatcher> magicCarpetCatcher;
    static inline LANE currentLane = LANE::LANE2;
    static inline LANE currentCatcherLane = LANE::LANE2;
    /// Since the program started. The carpet's hint shows until both are set.
    static inline bool movedLeft = false, movedRight = false;

    /// The map that a campaign level was started from.
    static inline std::string previousSceneName = "map2";
    /// The end of this run has cost a life.
    static inline bool lifeLost = false;

    // From the template.
    Handle<TextComponent> mainScoreText, timeAttackScoreText, gameTimerText;
    Handle<Text> livesText, spellsLeftText, comboCountText;
    Handle<Object> floorColliderObject, cannonObject, wizardBalloonsObject, timeAttackScoreObject;
    Handle<Object> backgroundClassic, backgroundForest, backgroundDrumlock, backgroundJousting,
        backgroundMagma, backgroundStalk, backgroundClocktower;
    Handle<Object> m_FireLine, m_SettingsPanel, feedbackPanel;
    Handle<SpriteRenderer> twoSpellsLeft, twoSpellsRight;
    /// Only a campaign level has these.
    Handle<Object> gameOverStarsPanel;
    Handle<Text> gameOverStarsText;
    std::array<Handle<Text>, 4> statsTexts;
    std::array<Handle<Object>, 3> gameOverStarsFull, gameOverStarsEmpty;

    /// Oldest first.
    std::vector<Handle<FallingObject>> fallingObjects;
    /// The theme in use registers itself.
    Handle<Background> background;
    Handle<SpellBook> spellBook;
    Tuning tuning;
    /// What unpausing restores.
    float m_TimeScale = 1;
    SHAPE twoSpellsLeftShape = SHAPE::NONE, twoSpellsRightShape = SHAPE::NONE;

    /// The object that everything of this game hangs below.
    static Object* Root() { return instance->GetObject().Parent(); }

    static bool IsGameOver() { return gameOver > 0; }
    static bool IsClassicMode() { return HasObjective(Level::OBJECTIVE::CLASSIC_MODE); }
    static bool IsTimeAttackMode() { return HasObjective(Level::OBJECTIVE::TIME_ATTACK_MODE); }
    static bool IsCastleLevel() { return HasObjective(Level::OBJECTIVE::CASTLE_DAMAGE_X_HITS); }
    static bool IsCampaignLevel() { return !IsClassicMode() && !IsTimeAttackMode(); }
    static bool IsZenDifficulty() { return currentLevelDefinition->levelName == "zen"; }
    static bool IsClassicDifficulty() { return currentLevelDefinition->levelName == "classic"; }
    static bool IsInsaneDifficulty() { return currentLevelDefinition->levelName == "insane"; }

    static SpellBook* GetSpellBook() { return instance->spellBook; }

    /// For the slow-down. A stopped game stays stopped, and takes it up when it goes on.
    void SetRunningTimeScale(float scale);
    void PauseGame();
    void UnpauseGame();
    void ToggleSettingsPanel();
    void ParametersButtonClicked() { ToggleSettingsPanel(); }
    void ShowFeedbackPopUp() { feedbackPanel->SetActive(true); }
    /// Needs a life.
    void RestartGame();
    void ResetAndRestartGame();

    /// Something has reached the floor. True if the run goes on, which may cost a point of wall.
    static bool AbsorbLanding();
    /// Ends the run by a landing.
    static void LoseRun();
    enum Verdict { BY_OBJECTIVE, FAILED };
    /// Ends the run with the wizard's death, unless it is over already.
    static void KillWizard(Verdict verdict = BY_OBJECTIVE);
    /// A survival level that has earned a star is not failed.
    static void CheckAndSetLevelFailed();
    /// The run goes on after all: the life that its end cost comes back.
    static void GiveBackLostLife();
    void RecreateWallIndicators();
    /// Where `count` shields of `shieldSize` hang, the rightmost first: on the wall's pitch of
    /// WALL_INDICATOR_SPACING from its middle, WALL_INDICATOR_MARGIN above the foot of the
    /// screen, in the places nearest the middle that cover none of the theme's ornaments nor the
    /// spell book. Where there are too few, the rest take the nearest places left.
    std::vector<Vec2> WallShieldPlaces(int count, Vec2 shieldSize) const;
    void ShowScore();

    // The campaign (game_controller_result.cpp).

    /// Closes a campaign run: records a win, pays the coins and shows the stars.
    void DisplayGameOverWithStarsPanel();
    static void ShowLives(int lives);

    // The falling objects (game_controller_objects.cpp). `self` is spared by its own blast.

    static void AddFallingObject(FallingObject& fo);
    static void RemoveFallingObject(FallingObject& fo);
    /// Each that is still listed when its turn comes, whatever the visits before have removed.
    void ForEachNewestFirst(const std::function<void(FallingObject&)>& visit);
    void ForEachOldestFirst(const std::function<void(FallingObject&)>& visit);

    void DestroyAllObjects();
    void DestroyBalloonsAround(Vec2 position, float radius, const FallingObject* self = nullptr);
    /// The same, and says whether anything popped.
    bool ExplodeBalloonsAround(Vec2 position, float radius, const FallingObject* self = nullptr);
    /// Whatever loses one balloon loses them all.
    bool DestroyBalloonsAroundKillAll(Vec2 position, float radius,
                                      const FallingObject* self = nullptr);
    /// Pops the balloons in reach, then takes the objects in reach.
    void DestroyObjectsAround(Vec2 position, float radius, const FallingObject* self = nullptr);
    std::vector<FallingObject*> CheckIfCollidesWithAnything(const PhysicsEntity& entity) const;

    // Drawings (game_controller_drawings.cpp).

    void RegisterDrawing(SHAPE shape);
    void SetTwoRandomSpellShapesInTwoSpells();
    static void SetTimeAttackComboPos(Vec2 screenPos);

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;
    void OnRemoved() override;
    void OnAppQuit() override;

private:
    static bool HasObjective(Level::OBJECTIVE objective) {
        return currentLevelDefinition->levelObjective == objective;
    }

    void ResetRunState();
    void SetupBackground();
    /// The selected theme, or one of those owned when the choice is left to chance.
    static BACKGROUND ChoseRandomBackground();
    void SetActiveCorrectBackground(BACKGROUND chosen) const;
    void SetupLevelRules();
    static void CreateCatcher();
    void LoadCorrectWizard();
    void SetupScoreTexts();

    void CountActiveElementsAndUpdateSpawnController();
    bool IsCharacterCollidingWithAnything() const;
    void CountOutEndedRun();
    void BlinkFireLine();

    SHAPE FilterForTwoSpells(SHAPE shape);
    /// Returns where the objects were that it cleared.
    std::vector<Vec2> OfferToObjects(SHAPE shape);
    void OfferToSpells(SHAPE shape, SPELL spell);
    void ScoreCombo(std::span<const Vec2> comboObjectsPositions);
    void RewardTimeAttackCombo(int cleared, Vec2 centre);
    void CountCombo(int cleared, Vec2 centre);
    static void MoveCharacter(SHAPE shape);
    /// The arrows of the wizard's carpet go once the player has used both.
    static void CheckIfPlayerMovedBothWays();
    static void MoveMagicCarpetCatcher(SHAPE shape);

    std::vector<Handle<Object>> castleWallIndicators;
    int comboTimeCounter = 0;
    int m_FireLineTimer = 0;
    int lastTwoSpellsIndex = -1;
};

}  // namespace rune
