#pragma once

#include "platform/animation/animator.h"

namespace rune {

/// Owns the title root and the game root, and swaps them behind a wipe of tiles. All of it runs on
/// real time, since the game may be stopped.
class Transition : public Component {
public:
    enum class MODE {
        TITLE2GAME,
        GAME2TITLE,
        GAME2GAMEOVERSHORTAD,
        GAME2GAMEOVERLONGAD,
        GAMERESTART
    };
    /// Where the wipe spreads from.
    enum class TRANSITION { ARROW, TRANSITION1, TRANSITION2, TRANSITION3, TRANSITION4 };

    static inline Handle<Transition> instance;

    Template titleRootPrefab, gameRootPrefab, tilePrefab;
    Handle<Object> canvas, readyObject, gameOverObject;
    Handle<Animator> readyAnimator, gameOverAnimator, bricksAnimator;
    /// Covers the interface and takes every press, for as long as a wipe is due or on screen.
    Handle<Object> blocker;

    TRANSITION transition = TRANSITION::ARROW;
    /// Seconds for one tile to grow, and between neighbours.
    float appearTime = 0.4f, tileDelay = 0.014f;
    Color c1 = Color::Hex(0x433346);
    Color c2{0.24980393f, 0.2545098f, 0.31490198f};
    Vec2 offset{0.6f, -13.5f};

    static Object* GetGameRoot() { return instance->gameRootObject; }
    static Object* GetTitleObject() { return instance->titleRootObject; }
    static bool IsWiping() { return instance->blocker->IsActiveSelf(); }

    /// For a press whose wipe comes a moment later.
    void BlockPresses() { blocker->SetActive(true); }
    void ShowTransition(MODE mode);
    /// Loads a scene behind the wipe: "title", "game", or one of the maps.
    void WipeToScene(const std::string& scene);
    /// From a campaign level, to the map that it was started from.
    void ReturnToMap();
    /// Clears away what the last scene left on the interface, and fits it to the new one's camera.
    void EnterScene();
    void HideTransition();
    void ShowGameOverBanner();

    void SpawnGame();
    void SpawnTitle();
    static void DebugStartGame();

    /// Events of the ready animation.
    void StartLoadingGameLevel();
    static void EnableGameTimer();

    void OnStarted() override;

private:
    void Cover(std::function<void()> whenCovered);
    float GetDelay(int x, int y) const;
    /// Scales every tile from row `firstRow` on, each in its turn. Returns the last one's delay.
    float ScaleTiles(int firstRow, float scale);
    void After(float seconds, std::function<void()> call);
    void StartFolderAnim();
    void StartGameOver();
    void DestroyTiles();
    /// Once a quit has wiped to the title, which the pause had stopped.
    void EnableTimeScale() const;
    void CleanupSpawnedObjects();

    Handle<Object> titleRootObject, gameRootObject;
    std::vector<std::vector<Handle<Object>>> tiles;
    MODE transitionMode = MODE::TITLE2GAME;
};

/// All that the scene "game" holds: it starts the loaded level at once, with no wipe.
class GameStarter : public Component {
public:
    void OnStarted() override;
};

/// All that the scene "title" holds: the way back from the maps.
class TitleStarter : public Component {
public:
    void OnStarted() override;
};

/// Opens the wipe on a map.
class MapStarter : public Component {
public:
    void OnStarted() override;
};

}  // namespace rune
