#include "app/game.h"

#include <utility>

#include "game/core/game_controller.h"
#include "game/spells/spell_controller.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "templates/kit.h"
#include "templates/scenes.h"

namespace rune {

Window::Options GameWindow(Window::Options options) {
    options.widest = WIDEST_PICTURE;
    options.frame = INK;
    return options;
}

Game::Game(const std::string& dataDir, std::uint64_t seed) : services(dataDir) {
    Random::Seed(seed);
    // What lasts from run to run, but not from one start of the program to the next.
    SpellController::currentSpell = SPELL::NONE;
    GameController::movedLeft = GameController::movedRight = false;
    GameController::previousSceneName = "map2";
}

Game::~Game() {
    Scene::NotifyQuit();
    Engine::Reset();
    Save();
}

void Game::Frame() {
    if (!std::exchange(started, true)) StartScenes();
    services.Poll();
    Engine::Frame();
}

}  // namespace rune
