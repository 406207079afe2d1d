/*
 * Sets up what the program starts with. StartScenes names the layers and scenes, then creates the
 * lasting objects, a level and the intro, in that order. Persistent holds the camera, the
 * services, the interface and the registry of prefabs, which the Register functions fill in turn.
 */
#include "templates/scenes.h"

#include "frontend/transition.h"
#include "game/core/debug_aids.h"
#include "game/core/game_camera.h"
#include "level/level.h"
#include "platform/graphics/camera.h"
#include "platform/scene/scene.h"
#include "player/import_old_save.h"
#include "player/lives_controller.h"
#include "player/services/remote_settings_manager.h"
#include "templates/kit.h"
#include "templates/map/campaign.h"
#include "templates/menus/interface.h"
#include "templates/registry.h"

namespace rune {
namespace {

void Registry(Object& object) {
    object.name = "registry";
    auto& registry = object.Add<ObjectHelper>();
    // A level starts as an object with just a Level on it.
    registry.genericLevelPrefab = [](Object& level) { level.Add<Level>(); };

    RegisterBalloons(registry);

    RegisterCampaign(registry);

    RegisterEffects(registry);

    RegisterHud(registry);

    RegisterKnights(registry);

    RegisterSpecialObjects(registry);

    RegisterSpells(registry);

    RegisterTimeAttack(registry);

    RegisterWizards(registry);
}

/// What lasts from the start of the program to its end.
void Persistent(Object& root) {
    root.name = "persistent";
    Object& camera = root.AddChild("camera");
    camera.Add<Camera>().clearColor = INK;
    camera.Add<GameCamera>();

    root.AddChild(Registry);
    root.Add<Cheats>();
    root.AddChild("old save").Add<ImportOldSave>();
    root.Add<LivesController>();
    root.AddChild("remote settings").Add<RemoteSettingsManager>();
    root.AddChild(Interface);
}

}  // namespace

void StartScenes() {
    // Comes first because canvases and sprites name their layer by these strings, as the title
    // does with "Interface".
    DefineSortingLayers({"Background", "EnemiesTimeAttack", "BackgroundFront", "Dim",
                         "HorseAndCart", "Wizard", "Default", "Effects", "NewFirePillar",
                         "Tutorial", "WizardHighlighted", "DrawingLines", "HUD", "Interface"});
    Scene::Register("game", [](Object& object) { object.Add<GameStarter>(); });
    Scene::Register("title", [](Object& object) { object.Add<TitleStarter>(); });
    Scene::Register("map", LevelList);
    Scene::Register("map2", CheckpointMap);

    // Must come before the next line: it creates the registry, and genericLevelPrefab is empty
    // until Registry has set it. Keep is what lets these objects outlast a change of scene.
    Scene::Keep(Instantiate(Persistent));
    Instantiate(Prefabs().genericLevelPrefab);
    Instantiate(IntroScreen);
}

}  // namespace rune
