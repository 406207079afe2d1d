/*
 * Grows a grid of tiles over the screen, runs a callback once they cover it, and later shrinks
 * them away. ShowTransition swaps the title and game roots under that cover, in StartFolderAnim;
 * WipeToScene loads a scene instead, whose starter component calls EnterScene and then spawns a
 * root or opens the wipe. transitionMode is set before the tiles grow and read again by later
 * timers and animation events, so it has to stay right for the whole wipe.
 */
#include "frontend/transition.h"

#include <algorithm>

#include "frontend/popups/pop_up_controller.h"
#include "game/core/game_controller.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/graphics/graphic.h"
#include "platform/scene/scene.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"

namespace rune {
namespace {

constexpr int ROWS = 34, COLUMNS = 12;
// Rows lie half as far apart as columns, and Cover shifts odd rows by half a column, so the tiles
// interlock. The grid spans 12 * 45 = 540 by 34 * 22.5 = 765 units.
constexpr Vec2 TILE_SPACING{45, 22.5f};
/// A little over full size, so that no seams show.
constexpr float TILE_SCALE = 1.08f;
constexpr float FIRST_TILE_DELAY = 0.25f;
// Counted from the moment the last tile starts to grow. It equals the default appearTime; with a
// longer appearTime the callback would run before that tile is full.
constexpr float COVERED_AFTER_LAST_TILE = 0.4f;
constexpr float RESUME_AFTER_QUIT = 1.25f;

// In grid cells, not units, and it may lie outside the grid: row 34 is one past the last row.
Vec2 CentreOf(Transition::TRANSITION pattern) {
    switch (pattern) {
        using enum Transition::TRANSITION;
        case ARROW:
        case TRANSITION1: return {COLUMNS / 2, ROWS};
        case TRANSITION2: return {COLUMNS / 2, ROWS / 2};
        case TRANSITION3: return {COLUMNS + 1, ROWS};
        case TRANSITION4: return {0, ROWS / 2};
    }
    return {0, 0};
}

}  // namespace

void Transition::OnStarted() {
    if (instance) return DestroyObject();
    instance = this;
    Scene::Keep(*canvas);
}

void Transition::ShowTransition(MODE mode) {
    transitionMode = mode;
    Cover([this] { StartFolderAnim(); });
}

// The scene's name is captured by value, because the load happens long after this call has
// returned.
void Transition::WipeToScene(const std::string& scene) {
    transitionMode = MODE::TITLE2GAME;
    Cover([scene] { Scene::Load(scene); });
}

void Transition::ReturnToMap() {
    WipeToScene(GameController::previousSceneName);
}

// Call it before spawning: it turns the pause buttons off, and SpawnGame and SpawnTitle then set
// the right one.
void Transition::EnterScene() {
    canvas->Get<Canvas>()->CoverScreen();
    gameOverObject->SetActive(false);
    PopUpController::instance->HideAllPopUps();
    PopUpController::instance->TurnOffPauseButtons();
    RunState::gamePaused = false;
    Time::scale = 1;
}

void Transition::Cover(std::function<void()> whenCovered) {
    BlockPresses();

    // Tiles of an earlier wipe may still be there. The new rows go after them, and only the new
    // ones are grown.
    const int firstRow = static_cast<int>(tiles.size());
    for (int row = 0; row < ROWS; ++row) {
        tiles.emplace_back();
        for (int column = 0; column < COLUMNS; ++column) {
            const bool odd = row % 2 == 1;
            // With the default offset, row 0, column 0 is cell (-6, -17) and lands at (-269.4,
            // -396); row 1, column 0 is cell (-5.5, -16) and lands at (-246.9, -373.5).
            const Vec2 cell = Vec2(column - COLUMNS / 2, row - ROWS / 2) + Vec2(odd ? 0.5f : 0, 0);
            Object& tile = GetObject().AddChild(tilePrefab, cell * TILE_SPACING + offset);
            tile.localScale = Vec2(0);
            tile.Get<Graphic>()->color = odd ? c2 : c1;
            tiles.back().emplace_back(tile);
        }
    }
    // With the default settings the last tile starts after about 0.9 seconds, so the callback runs
    // at about 1.3.
    After(ScaleTiles(firstRow, TILE_SCALE) + COVERED_AFTER_LAST_TILE, std::move(whenCovered));
}

void Transition::HideTransition() {
    // Lets a starter call this when its scene was opened without a wipe.
    if (tiles.empty()) return;
    After(ScaleTiles(0, 0), [this] { DestroyTiles(); });
    After(RESUME_AFTER_QUIT, [this] { EnableTimeScale(); });
}

void Transition::EnableTimeScale() const {
    // The other modes have their time restored elsewhere, by EnterScene or StartGameOver.
    if (transitionMode == MODE::GAME2TITLE) Time::scale = 1;
}

float Transition::ScaleTiles(int firstRow, float scale) {
    float last = 0;
    for (int row = firstRow; row < std::ssize(tiles); ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            // Rows are counted from firstRow, so a second set of tiles keeps the same timing as a
            // first.
            const float delay = GetDelay(column, row - firstRow);
            Tween::Scale(*tiles[row][column], scale, appearTime)
                .SetEase(Ease::OutExpo)
                .SetDelay(delay)
                .Unscaled();
            last = std::max(last, delay);
        }
    }
    return last;
}

float Transition::GetDelay(int x, int y) const {
    // Each column away from the middle counts as two rows further off, which gives the front its
    // point. At row 33, column 6 is 1 cell away and waits 0.264 seconds; column 4 counts as row
    // 29, is about 5.4 away and waits 0.325.
    if (transition == TRANSITION::ARROW) y -= 2 * std::abs(COLUMNS / 2 - x);
    return Distance({x, y}, CentreOf(transition)) * tileDelay + FIRST_TILE_DELAY;
}

void Transition::After(float seconds, std::function<void()> call) {
    Tween::After(*this, seconds, std::move(call)).Unscaled();
}

void Transition::StartFolderAnim() {
    switch (transitionMode) {
        // The game is not spawned here but in StartLoadingGameLevel, an event of the ready
        // animation started below.
        case MODE::TITLE2GAME:
        case MODE::GAMERESTART:
            PopUpController::instance->HideAllPopUps();
            readyObject->Get<Animator>()->SetTrigger("Start");
            readyObject->SetActive(true);
            break;
        case MODE::GAME2TITLE:
            SpawnTitle();
            readyObject->SetActive(false);
            readyObject->Get<Animator>()->StopPlayback();
            HideTransition();
            break;
        case MODE::GAME2GAMEOVERSHORTAD:
            gameOverAnimator->SetTrigger("ProceedGameOver");
            // Both delays count from now, so the title is in place a second before the game over
            // pop-up.
            After(2, [this] { SpawnTitle(); });
            After(3, [this] { StartGameOver(); });
            break;
        case MODE::GAME2GAMEOVERLONGAD:
            SpawnTitle();
            After(5, [this] { StartGameOver(); });
            break;
    }
}

void Transition::StartLoadingGameLevel() {
    if (transitionMode == MODE::TITLE2GAME || transitionMode == MODE::GAMERESTART) {
        SpawnGame();
        readyAnimator->SetTrigger("Proceed");
    } else if (transitionMode == MODE::GAME2TITLE) {
        readyAnimator->StopPlayback();
    }
}

void Transition::EnableGameTimer() {
    RunState::timerEnabled = true;
}

void Transition::ShowGameOverBanner() {
    gameOverAnimator->StopPlayback();
    gameOverObject->SetActive(true);
    gameOverAnimator->SetTrigger("Start");
}

// The title must be spawned before this runs, since SpawnTitle hides all pop-ups and would take
// the game over one with them.
void Transition::StartGameOver() {
    bricksAnimator->SetTrigger("Idle");
    HideTransition();
    Time::scale = 1;
    PopUpController::instance->ShowGameOverPopUp();
}

void Transition::DestroyTiles() {
    for (const auto& row : tiles) {
        for (Object* tile : row) tile->Destroy();
    }
    // HideTransition takes an empty list to mean that there is no wipe.
    tiles.clear();
    blocker->SetActive(false);
}

// Leaves both handles null, so a repeated call does nothing and at most one root stands after a
// spawn.
void Transition::CleanupSpawnedObjects() {
    for (Handle<Object>* root : {&titleRootObject, &gameRootObject}) {
        if (!*root) continue;
        // Off at once: the old game must not act on the new one's run state for the rest of the
        // frame.
        (*root)->SetActive(false);
        (*root)->Destroy();
        *root = nullptr;
    }
}

void Transition::SpawnGame() {
    Log(">>>>>>> SPAWN GAME!");
    CleanupSpawnedObjects();
    gameRootObject = Instantiate(gameRootPrefab);
    gameRootObject->name = fmt::format("GAME{}", Time::SinceSceneLoad());
    PopUpController::instance->SetCorrectPauseButton(true);
}

void Transition::SpawnTitle() {
    CleanupSpawnedObjects();
    titleRootObject = Instantiate(titleRootPrefab);
    PopUpController::instance->SetCorrectPauseButton(false);
    PopUpController::instance->HideAllPopUps();
}

void Transition::DebugStartGame() {
    Scene::Load("game");
}

void GameStarter::OnStarted() {
    Transition::instance->EnterScene();
    Transition::instance->SpawnGame();
    DestroyObject();
}

void TitleStarter::OnStarted() {
    Transition::instance->EnterScene();
    Transition::instance->SpawnTitle();
    Transition::instance->HideTransition();
    DestroyObject();
}

// Spawns neither root, as the map is the scene's own content, and unlike the other two starters it
// keeps its object.
void MapStarter::OnStarted() {
    Transition::instance->EnterScene();
    Transition::instance->HideTransition();
}

}  // namespace rune
