#include "app/game.h"

#include <utility>

#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/scene/scene.h"
#include "templates/scenes.h"

namespace rune {

Game::Game(const std::string& dataDir, std::uint64_t seed) : services(dataDir) {
    Random::Seed(seed);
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
