/*
 * Runs one game from scene start to its end and keeps the state that other code reads through
 * statics. OnCreated publishes the instance and level, and OnStarted builds the background, rules,
 * wizard and labels. After that OnFrame either counts objects and drives the spawner or, once the
 * run has ended, counts out the frames until its consequences fall due. Landings and deaths come
 * in through AbsorbLanding, LoseRun and KillWizard, which set gameOver and levelFailed for that
 * count to act on.
 */
#include "game/core/game_controller.h"

#include <algorithm>
#include <utility>

#include <glm/common.hpp>

#include "game/backgrounds/background.h"
#include "game/core/front_end.h"
#include "game/core/game_camera.h"
#include "game/core/object_helper.h"
#include "game/core/spawn_controller.h"
#include "game/core/text_component.h"
#include "game/hud/game_bottom_panel.h"
#include "game/objects/magic_carpet_catcher.h"
#include "game/spells/spell_book.h"
#include "game/spells/spell_controller.h"
#include "game/wizard/wizard.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/text.h"
#include "platform/scene/scene.h"
#include "player/lives_controller.h"
#include "player/services/tessel_analytics_wrapper.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

/// Frames from the end of a run until it costs a life.
constexpr int END_OF_RUN_FRAMES = 120;
// In frames: the line shows for six and hides for six.
constexpr int FIRE_LINE_PERIOD = 12;
constexpr float WIZARD_RADIUS = 30;
constexpr float CATCHER_Y = -55, CATCHER_START_BELOW_VIEW = 30;
constexpr Vec2 FLOOR_COLLIDER_POSITION{0, -235};

// The kinds reset before each count. A kind that CountsAs can return belongs here, or its number
// would not start again from zero each frame.
constexpr std::array CENSUS{ELEMENT::REGULAR,
                            ELEMENT::GOLDEN,
                            ELEMENT::DARK,
                            ELEMENT::THIEF,
                            ELEMENT::KING,
                            ELEMENT::CHEST,
                            ELEMENT::VIAL,
                            ELEMENT::FLOATING_SPELL_BOLT,
                            ELEMENT::EXPLODING_BARREL,
                            ELEMENT::SPIKE};

void Show(Text& label, std::string text) {
    label.GetObject().SetActive(true);
    label.text = std::move(text);
}

}  // namespace

void GameController::OnCreated() {
    gamePaused = timerEnabled = false;
    SoundManager::GetInstance().PlayMusic(SoundManager::MUSIC::MAIN);
    comboLevel = 1;
    coinCount = killCount = gameOver = 0;
    cam = Camera::Main();
    Time::scale = m_TimeScale;
    // Published before OnStarted, as later setup reaches the controller through it.
    instance = this;
    currentLevelDefinition = Level::instance;
    tuning.Load();
    FrontEnd::Get().PlaceInGamePauseButton();
}

void GameController::OnStarted() {
    FrontEnd::Get().EndFairyHighlight();
    currentLevelDefinition = Level::instance;
    SetupBackground();
    Log("is classic mode:{}", IsClassicMode());
    Log("is zen diff:{}", IsZenDifficulty());
    FrontEnd::Get().HideTransition();

    // Comes before the level rules, which read castleWall, spellsLeft and comboCount to build
    // their displays.
    ResetRunState();
    SetupLevelRules();
    LoadCorrectWizard();
    SetupScoreTexts();
    // The callback goes in before the call below, which refreshes the display.
    LivesController::indicator = ShowLives;
    LivesController::SetLivesIndicator();
    floorColliderObject->SetPosition(FLOOR_COLLIDER_POSITION);
    currentLevelDefinition->ResetLevel();
    SpawnController::ResetCounters();
    Log("### spawn index:{}", currentLevelDefinition->GetSpawnIndex());
}

void GameController::ResetRunState() {
    const Level& level = *currentLevelDefinition;
    fairiesCollected = reviveNumber = totalKnightsSpawned = totalElementsSpawned = comboCount = 0;
    levelFailed = lifeLost = false;
    currentLane = currentCatcherLane = LANE::LANE2;
    magicCarpet = level.magicCarpet;
    timeLeft = level.levelTime * 60;
    castleWall = level.castleWall;
    spellsLeft = level.limitedSpellsAmount;
}

// Time attack takes the clock tower whatever theme the player selected, since its dial shows the
// time.
void GameController::SetupBackground() {
    timeAttackScoreObject->SetActive(IsTimeAttackMode());
    if (IsTimeAttackMode()) {
        backgroundClocktower->SetActive(true);
    } else {
        SetActiveCorrectBackground(ChoseRandomBackground());
    }
}

BACKGROUND GameController::ChoseRandomBackground() {
    using enum BACKGROUND;
    BACKGROUND chosen = SaveData::GetSelectedBackground();
    if (chosen == RANDOM) {
        // Starts with the classic theme, so there is something to pick even when nothing is
        // unlocked.
        std::vector owned{CLASSIC};
        for (const BACKGROUND theme : {BEANSTALK, MAGMA, DRUMLOCK, JOUSTING}) {
            if (SaveData::IsBackgroundUnlocked(theme)) owned.push_back(theme);
        }
        chosen = Random::Pick(owned);
    }
    return chosen;
}

void GameController::SetActiveCorrectBackground(BACKGROUND chosen) const {
    switch (chosen) {
        case BACKGROUND::DRUMLOCK: return backgroundDrumlock->SetActive(true);
        case BACKGROUND::JOUSTING: return backgroundJousting->SetActive(true);
        case BACKGROUND::BEANSTALK: return backgroundStalk->SetActive(true);
        case BACKGROUND::MAGMA: return backgroundMagma->SetActive(true);
        // Takes the classic theme and also any value without a case of its own.
        default: return backgroundClassic->SetActive(true);
    }
}

void GameController::SetupLevelRules() {
    const Level& level = *currentLevelDefinition;
    if (IsCastleLevel()) RecreateWallIndicators();
    if (level.cannon) cannonObject->SetActive(true);
    if (level.balloonWizard) wizardBalloonsObject->SetActive(true);
    if (level.magicCarpetCatcher) CreateCatcher();
    if (level.limitedSpells) Show(*spellsLeftText, fmt::format("Spells:{}", spellsLeft));
    if (HasObjective(Level::OBJECTIVE::GET_X_COMBOS))
        Show(*comboCountText, fmt::format("Combos:{}", comboCount));
    if (level.twoSpells) {
        twoSpellsLeft->GetObject().SetActive(true);
        twoSpellsRight->GetObject().SetActive(true);
        SetTwoRandomSpellShapesInTwoSpells();
    }
}

// Starts out of sight and glides up. With the view's bottom at -285 it begins at -315 and ends at
// -55.
void GameController::CreateCatcher() {
    const Vec2 belowView{0, GameCamera::worldCameraBottomLeft.y - CATCHER_START_BELOW_VIEW};
    magicCarpetCatcher =
        Instantiate(Prefabs().magicCarpetPrefab, Root(), belowView).Get<MagicCarpetCatcher>();
    magicCarpetCatcher->isCatcher = true;
    magicCarpetCatcher->ShowArrows();
    Tween::MoveY(*magicCarpetCatcher, CATCHER_Y, 0.5f);
}

// A random choice is drawn from the unlocked wizards and settled before the name is used to look
// up the prefab.
void GameController::LoadCorrectWizard() {
    WIZARD wizard = SaveData::GetSelectedWizard();
    if (wizard == WIZARD::RANDOM) wizard = Random::Pick(SaveData::GetUnlockedWizardsEnumList());

    Instantiate(Prefabs().resources.at("wizards/" + ObjectHelper::GetWizardPrefabName(wizard)),
                Root());
}

// Fills both labels, whichever mode is on, because this is where each gets its font. Later
// ShowScore changes just the one in use. The background must be set by now, as its colour is read
// here.
void GameController::SetupScoreTexts() {
    const std::string score = std::to_string(killCount);
    mainScoreText->fontColor = timeAttackScoreText->fontColor = background->scoreColor;
    mainScoreText->SetText(score, Prefabs().fontCharacterBigScorePrefab,
                           TextComponent::ALIGNMENT::CENTER);
    timeAttackScoreText->SetText(score, Prefabs().fontCharacterClockScorePrefab,
                                 TextComponent::ALIGNMENT::CENTER);
    mainScoreText->GetObject().SetActive(!IsTimeAttackMode());
}

void GameController::ShowScore() {
    (IsTimeAttackMode() ? timeAttackScoreText : mainScoreText)
        ->SetText(std::to_string(killCount), TextComponent::ALIGNMENT::CENTER);
}

void GameController::OnFrame() {
    if (IsGameOver()) {
        CountOutEndedRun();
    } else {
        CountActiveElementsAndUpdateSpawnController();
        // The carpet makes touch deadly, but not while the extra-life spell is active.
        if (magicCarpet && !SpellController::spellExtraLifeActive &&
            IsCharacterCollidingWithAnything()) {
            KillWizard(FAILED);
        }
    }
    BlinkFireLine();
    // Counts down in frames, also after the run has ended. Reaching zero drops the combo level
    // back to 1, while a counter already at zero changes nothing.
    if (comboTimeCounter > 0 && --comboTimeCounter == 0) comboLevel = 1;
}

// Counts first, so the spawner decides on this frame's numbers. Objects already falling, and those
// that count as NONE, are left out.
void GameController::CountActiveElementsAndUpdateSpawnController() {
    for (const ELEMENT kind : CENSUS) activeElements[kind] = 0;
    totalActiveElements = 0;
    for (const FallingObject* object : fallingObjects) {
        if (object->CountsAs() == ELEMENT::NONE || object->IsFalling()) continue;
        ++activeElements.at(object->CountsAs());
        ++totalActiveElements;
    }
    const int calls = SpellController::spellFastForward ? SpellController::FAST_FORWARD_FACTOR : 1;
    // Fast forward runs the spawner several times in a frame, all on the same census.
    for (int i = 0; i < calls; ++i) SpawnController::ManualUpdate();
}

bool GameController::IsCharacterCollidingWithAnything() const {
    // There may be no wizard yet, which counts as no collision.
    if (!currentCharacter) return false;
    for (const FallingObject* object : fallingObjects) {
        if (object->IsDeadlyToTouch() &&
            object->CheckIfCollisionWith(currentCharacter->Position(), WIZARD_RADIUS))
            return true;
    }
    return false;
}

// gameOver is both flag and frame counter: 1 marks the first frame after the end, and it climbs
// from there. That first frame reports the run and lets a wizard who did not fail celebrate.
void GameController::CountOutEndedRun() {
    if (gameOver == 1) {
        TesselAnalyticsWrapper::CheckAndReportModePlayed(killCount, "ended");
        FrontEnd::Get().TurnOffPauseButtons();
        if (!levelFailed) currentCharacter->Win();
    }
    // Tests for equality, so the steps below run once although the counter goes on past 120.
    // Starting from 1, that is the 119th call.
    if (++gameOver != END_OF_RUN_FRAMES) return;

    GameBottomPanel::RunTimers(false);
    Log("LEVEL FAILED:{}", levelFailed);
    // A failed run costs a life if there is one left. lifeLost remembers that it was really taken,
    // so GiveBackLostLife cannot hand back a life that was never charged.
    if (levelFailed && LivesController::lives > 0) {
        --LivesController::lives;
        LivesController::ClaimAndSaveLives();
        LivesController::SetLivesIndicator();
        lifeLost = true;
    }
    // Every other end is the wizard's death, which comes to the panel by way of the fairy's offer.
    if (IsCampaignLevel() && timeLeft <= 0 && !levelFailed) DisplayGameOverWithStarsPanel();
}

void GameController::BlinkFireLine() {
    // Leaves the counter alone while the line is missing or inactive, so the blink resumes where
    // it stopped.
    if (!m_FireLine || !m_FireLine->IsActive()) return;
    m_FireLine->Get<SpriteRenderer>()->SetEnabled(++m_FireLineTimer % FIRE_LINE_PERIOD <
                                                  FIRE_LINE_PERIOD / 2);
}

void GameController::OnRemoved() {
    // Quitting from the pause would otherwise leave every sprite of the menus frozen.
    gamePaused = false;
    SpellController::DestroyActiveSpells();
}

void GameController::OnAppQuit() {
    TesselAnalyticsWrapper::CheckAndReportModePlayed(killCount, "quit");
    TesselAnalyticsWrapper::ResetGameStarted();
}

// During a pause the new scale is just stored, since applying it would set the game moving. Paused
// and given 0.5, Time::scale stays 0 until UnpauseGame sets it to 0.5.
void GameController::SetRunningTimeScale(float scale) {
    m_TimeScale = scale;
    if (Time::scale != 0) Time::scale = scale;
}

// Both settings matter: a zero scale stops scaled time, while the flag also holds flip-books that
// ignore the scale.
void GameController::PauseGame() {
    Time::scale = 0;
    gamePaused = true;
    Log("Game Paused");
}

void GameController::UnpauseGame() {
    Time::scale = m_TimeScale;
    gamePaused = false;
    Log("Game Unpaused");
}

void GameController::ToggleSettingsPanel() {
    // Read before the switch, so the pause follows the panel's new state.
    const bool opening = !m_SettingsPanel->IsActiveSelf();
    m_SettingsPanel->SetActive(opening);
    opening ? PauseGame() : UnpauseGame();
}

void GameController::RestartGame() {
    // Only a claimed life can be lost: one left unclaimed would pay for every retry.
    if (LivesController::GetLivesSinceLastLifeClaim() > 0) LivesController::ClaimAndSaveLives();
    if (LivesController::lives <= 0) return FrontEnd::Get().ShowNoMoreLivesPopUp();
    ResetAndRestartGame();
}

void GameController::ResetAndRestartGame() {
    gameOver = 0;
    currentLevelDefinition->ResetLevel();
    Scene::Load("game");
    SpawnController::ResetCounters();
    fairiesCollected = 0;
}

// Returns whether the run survives an enemy's landing. In a castle level each landing takes one
// shield: with castleWall at 2, two landings return true and the third returns false. Elsewhere
// the answer depends on instantDeath alone.
bool GameController::AbsorbLanding() {
    if (!IsCastleLevel()) return !currentLevelDefinition->instantDeath;
    if (castleWall <= 0) return false;
    --castleWall;
    instance->RecreateWallIndicators();
    return true;
}

// Setting 1 rather than a larger number matters, because CountOutEndedRun does its first-frame
// work at exactly that value.
void GameController::LoseRun() {
    gameOver = 1;
    CheckAndSetLevelFailed();
}

// Ignored once the run is over, so a second hit cannot restart the count. FAILED overrides the
// pardon that LoseRun may grant a survival level.
void GameController::KillWizard(Verdict verdict) {
    if (IsGameOver()) return;
    LoseRun();
    if (verdict == FAILED) levelFailed = true;
    currentCharacter->Die();
}

void GameController::GiveBackLostLife() {
    // Takes the flag down as it reads it, so a lost life is returned once however often this is
    // called.
    if (!std::exchange(lifeLost, false)) return;
    ++LivesController::lives;
    LivesController::SaveLives();
    LivesController::SetLivesIndicator();
}

// A death in a survival level is no failure if at least one star was earned. This can raise
// levelFailed but never lowers it.
void GameController::CheckAndSetLevelFailed() {
    const bool survived = HasObjective(Level::OBJECTIVE::SURVIVE_X_TIME) &&
                          currentLevelDefinition->GetNumberOfStars() > 0;
    if (!survived) levelFailed = true;
}

// Rebuilds the whole row, since the best places depend on how many shields remain. An empty wall
// returns early, before front() is used to measure a shield.
void GameController::RecreateWallIndicators() {
    for (Object* indicator : castleWallIndicators) indicator->Destroy();
    castleWallIndicators.clear();
    for (int i = 0; i < castleWall; ++i)
        castleWallIndicators.emplace_back(Instantiate(Prefabs().castleWallIndicatorPrefab, Root()));
    if (castleWallIndicators.empty()) return;

    const Vec2 size =
        castleWallIndicators.front()->GetInChildren<SpriteRenderer>()->Bounds().Size();
    const std::vector<Vec2> places = WallShieldPlaces(castleWall, size);
    for (std::size_t i = 0; i < places.size(); ++i) castleWallIndicators[i]->SetPosition(places[i]);
}

// Chooses where the shields stand: spots that cover nothing first, then those that cover least,
// and last a run off to the left. The result holds at least `count` places, ordered from right to
// left. With a spacing of 50, three shields and nothing in the way, the spots are 0, 50 and -50,
// returned as 50, 0, -50.
std::vector<Vec2> GameController::WallShieldPlaces(int count, Vec2 shieldSize) const {
    std::vector<Rect> kept;
    if (background) {
        // Ornaments are measured from the floor, so they are moved into world units: a height of 0
        // to 20 becomes -225 to -205.
        for (const Rect& ornament : background->wallOrnaments)
            kept.push_back({ornament.min + Vec2(0, FLOOR_Y), ornament.max + Vec2(0, FLOOR_Y)});
    }
    // Falls back to searching the scene, as the wall can be laid out before spellBook is set.
    const SpellBook* book = spellBook ? spellBook.Get() : Root()->GetInChildren<SpellBook>();
    if (book) kept.push_back(book->RestingBounds());

    const float y = GameCamera::worldCameraBottomLeft.y + WALL_INDICATOR_MARGIN;
    // The furthest centre at which a whole shield still fits in the view: 140 for a shield 40 wide
    // in a view of 320.
    const float reach = GameCamera::width / 2 - shieldSize.x / 2;
    // How much of what is kept clear a shield there would hide.
    const auto hides = [&](float x) {
        const Rect shield = Rect::Around({x, y}, shieldSize);
        float area = 0;
        for (const Rect& rect : kept) {
            const Vec2 overlap = glm::min(rect.max, shield.max) - glm::max(rect.min, shield.min);
            // Both sides must be positive. Two negative ones, from rectangles apart on both axes,
            // would multiply to a false area.
            if (overlap.x > 0 && overlap.y > 0) area += overlap.x * overlap.y;
        }
        return area;
    };
    // From the middle outward, the right before the left: first the free places, then the rest,
    // those that hide least first.
    std::vector<float> free;
    std::vector<std::pair<float, float>> taken;
    for (int step = 0; WALL_INDICATOR_SPACING * static_cast<float>(step) <= reach; ++step) {
        for (const int way : {1, -1}) {
            // The middle has no left twin; without this it would be offered twice.
            if (step == 0 && way < 0) continue;
            const float x = WALL_INDICATOR_SPACING * static_cast<float>(step * way);
            const float hidden = hides(x);
            if (hidden > 0) {
                taken.emplace_back(hidden, x);
            } else {
                free.push_back(x);
            }
        }
    }
    // Stable, so spots that hide equally much keep their order from the middle outward.
    std::ranges::stable_sort(taken, {}, &std::pair<float, float>::first);
    for (const auto& [hidden, x] : taken) free.push_back(x);
    // Cuts the list while it is still in order of preference. The sort by position must come
    // after, or the rightmost spots would win instead of the best.
    free.resize(std::min(free.size(), static_cast<std::size_t>(count)));
    // Descending, so the last place is the leftmost, which the loop below extends from.
    std::ranges::sort(free, std::greater{});

    std::vector<Vec2> places;
    for (const float x : free) places.push_back({x, y});
    // More than the wall is wide goes on leftward at the same pitch, off the screen if it must.
    while (std::ssize(places) < count) {
        const float left = places.empty() ? 0 : places.back().x;
        places.push_back({left - WALL_INDICATOR_SPACING, y});
    }
    return places;
}

}  // namespace rune
