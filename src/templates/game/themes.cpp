#include "game/backgrounds/background.h"
#include "game/core/game_controller.h"
#include "platform/graphics/atlas_hold.h"
#include "templates/game/parts.h"
#include "templates/kit.h"

namespace rune {
namespace {

constexpr float TURRET_Y = 37;

Object& AddSky(Object& theme, std::string_view sprite, float y) {
    Object& sky = AddPart(theme, sprite, {0, y}, "Background");
    AddPart(sky, sprite, {-BackgroundClassic::SKY_WIDTH, 0}, "Background");
    return sky;
}

Object& AddTurret(Object& theme, const std::string& name, float side) {
    Object& turret =
        theme.AddChild("turret", {side * TurretBackground::TURRET_FIXED_OFFSET, TURRET_Y});
    AddTurretParts(turret, name, side < 0, "Background");
    return turret;
}

void Classic(Object& object) {
    object.Add<AtlasHold>().atlases = {"classic"};
    auto& theme = object.Add<BackgroundClassic>();
    theme.cameraBackgroundColor = Color::Hex(0x34418f);
    theme.cloudsColor = Color::Hex(0xc4b4f0);
    theme.vortexSprites = {Art("vortex/classic/outer"), Art("vortex/classic/middle"),
                           Art("vortex/classic/inner")};

    AddPart(object, "classic/backdrop", {0, 0}, "Background");
    theme.sky1 = AddSky(object, "classic/sky1", 355);
    theme.sky2 = AddSky(object, "classic/sky2", 270);
    theme.horde = AddPart(object, "classic/horde", {0, -36}, "Background").GetObject();
    theme.horde->Add<HordeAnim>().genericAnim = Frames("classic/horde", 5);
    theme.floor = AddPart(object, "classic/ground", {0, 0}, "Background").GetObject();
    AddPart(object, "classic/bell", {0, -12}, "Background");
    theme.leftTurret = AddTurret(object, "classic", -1);
    theme.rightTurret = AddTurret(object, "classic", 1);
}

Object& AddTheme(Object& root, const Template& build) {
    Object& theme = root.AddChild(build);
    theme.SetActive(false);
    return theme;
}

}  // namespace

void AddThemes(Object& root, GameController& game) {
    game.backgroundClassic = AddTheme(root, Classic);
}

void TitleScenery(Object& object) {
    AddPart(object, "classic/backdrop", {0, 0}, "Background");
    for (auto [sky, seconds] : {std::pair{&AddSky(object, "classic/sky1", 355), 60.f},
                                {&AddSky(object, "classic/sky2", 270), 35.f}}) {
        Tween::LocalMoveX(*sky, BackgroundClassic::SKY_WIDTH, seconds)
            .SetEase(Ease::Linear)
            .SetLoops(Tween::FOREVER)
            .Unscaled();
    }
    AddPart(object, "classic/ground", {0, 0}, "Background");
    AddTurret(object, "classic", -1);
    AddTurret(object, "classic", 1);
}

}  // namespace rune
