/*
 * Builds the backgrounds of the game, the still scenery of the title, and the spider of time
 * attack. Most themes go the same way: Begin names the object, holds its atlas and adds the
 * backdrop, then come the moving parts, and Finish adds the ground and the two turrets. As later
 * parts cover earlier ones, the place of a call decides what is in front. The name set by Begin is
 * also the folder of the art, so AddCloud and Finish depend on it. AddThemes builds all themes at
 * once and leaves them switched off.
 */
#include <utility>

#include "game/backgrounds/background_clocktower.h"
#include "game/backgrounds/decorations.h"
#include "game/core/game_controller.h"
#include "game/objects/time_attack_spider.h"
#include "platform/graphics/atlas_hold.h"
#include "templates/game/knights.h"
#include "templates/game/parts.h"
#include "templates/registry.h"

// Positions are from the middle of the floor, and parts are stacked in the order they are added.

namespace rune {
namespace {

constexpr float TURRET_Y = 37;

// Three colours as 0xRRGGBB. The themes fill them by position in braces, so swapping two fields
// would swap colours without an error.
struct Palette {
    std::uint32_t score, camera, clouds;
};

// Returns the new part so that a caller can go on to add a script or children to it.
Object& AddScenery(Object& parent, const std::string& sprite, Vec2 position = {0, 0},
                   float scale = 1) {
    Object& part = AddPart(parent, sprite, position, "Background");
    part.localScale = Vec2(scale);
    return part;
}

// Each picture of the loop counts as one frame, so `fps` is simply the number of pictures per
// second.
Object& AddMoving(Object& parent, const std::string& sprite, Vec2 position, int fps) {
    Object& part = AddScenery(parent, sprite, position);
    AddLoop(part, sprite, 1).framerate = fps;
    return part;
}

// Finds its art by the theme's name: under "drumlock" it loads "drumlock/cloud". It has to come
// after Begin, which sets that name.
void AddCloud(Object& theme, Vec2 position, float scale, float speed) {
    AddScenery(theme, theme.name + "/cloud", position, scale).Add<Cloud>().speed = speed;
}

/// Names the object after its atlas, and gives it its backdrop.
template <class Theme>
Theme& Begin(Object& object, const std::string& name, Palette palette) {
    object.name = name;
    // The atlas goes by the same name as the theme, so a theme can't be renamed without its atlas.
    object.Add<AtlasHold>().atlases = {name};
    auto& theme = object.Add<Theme>();
    theme.scoreColor = Color::Hex(palette.score);
    theme.cameraBackgroundColor = Color::Hex(palette.camera);
    theme.cloudsColor = Color::Hex(palette.clouds);
    // From the outside in: for "magma" it gives "vortex/magma/outer", then middle, then inner. The
    // sprites are found later by their place in this list.
    for (const char* layer : {"/outer", "/middle", "/inner"})
        theme.vortexSprites.push_back(Art("vortex/" + name + layer));
    // Comes first of all parts, so everything else in the theme is drawn over it.
    AddScenery(object, name + "/backdrop");
    return theme;
}

// The offset is the same on both sides with its sign changed. AddTurretParts does the mirroring,
// so the position alone is handled here.
Object& AddTurret(Object& parent, const std::string& name, bool left,
                  std::string_view layer = "Background") {
    Object& turret = parent.AddChild(
        "turret", {(left ? -1.f : 1.f) * TurretBackground::TURRET_FIXED_OFFSET, TURRET_Y});
    AddTurretParts(turret, name, left, layer);
    return turret;
}

/// Adds the turrets, and returns the ground under them.
Object& Finish(TurretBackground& theme, std::string_view layer = "Background") {
    // The ground goes in before the turrets, so they stand in front of it. What a theme adds
    // before calling Finish may be hidden by the ground, and what it adds afterwards is in front,
    // like the classic bell.
    Object& object = theme;
    Object& ground = AddPart(object, object.name + "/ground", {0, 0}, layer);
    theme.leftTurret = AddTurret(object, object.name, true, layer);
    theme.rightTurret = AddTurret(object, object.name, false, layer);
    return ground;
}

// The second copy is one SKY_WIDTH to the left and a child of the first, so they move as one. When
// the first has drifted right by that width, the copy is exactly where the first began, and the
// sky can jump back unseen.
Object& AddSky(Object& parent, const std::string& sprite, Vec2 position) {
    Object& sky = AddScenery(parent, sprite, position);
    AddScenery(sky, sprite, {-BackgroundClassic::SKY_WIDTH, 0});
    return sky;
}

void Classic(Object& object) {
    auto& theme = Begin<BackgroundClassic>(object, "classic", {0xffffff, 0x34418f, 0xc4b4f0});
    theme.sky1 = AddSky(object, "classic/sky1", {0, 355});
    theme.sky2 = AddSky(object, "classic/sky2", {0, 270});
    // Added after the skies and before the ground, so the horde stands between them.
    theme.horde = AddScenery(object, "classic/horde", {0, -36});
    theme.horde->Add<HordeAnim>().genericAnim = Frames("classic/horde", 5);
    theme.floor = Finish(theme);
    // The loop that AddMoving created is a GenericAnim, and the theme keeps that one to ring the
    // bell.
    theme.bell = AddMoving(object, "classic/bell_swing", {0, -12}, 12).Get<GenericAnim>();
    // The bell hangs still at first, until someone starts its animation.
    theme.bell->stopAnimationOnStart = true;
    // The bell with its clapper, the two banners with their shadows, as the art hangs them, and
    // the towers down to the foot of any screen.
    theme.wallOrnaments = {{{-20, -50}, {20, -10}},
                           {{-68, -57}, {-43, -10}},
                           {{46, -57}, {71, -10}},
                           {{-176, -400}, {-128, 0}},
                           {{128, -400}, {176, 0}}};
}

void Drumlock(Object& object) {
    auto& theme = Begin<BackgroundDrumlock>(object, "drumlock", {0xd8fff0, 0x1c2858, 0x8fd0d0});
    AddCloud(object, {-120, 60}, 1.6f, 0.1f);
    AddCloud(object, {110, 120}, 1, 0.2f);
    AddCloud(object, {-40, 330}, 1.3f, 0.15f);
    // With `side` at -1 the drummer is at -84 with a scale of 1, and at 1 he is at 84 with a scale
    // of -1, so the two mirror each other. The braziers are placed at both sides without
    // mirroring.
    for (const float side : {-1.f, 1.f}) {
        AddMoving(object, "drumlock/drummer", {84 * side, 10}, 12).localScale.x = -side;
        AddMoving(object, "drumlock/brazier", {200 * side, 16}, 10);
    }
    Finish(theme);
}

void Jousting(Object& object) {
    auto& theme = Begin<BackgroundJousting>(object, "jousting", {0xfff6df, 0x3574cc, 0xffffff});
    AddCloud(object, {90, 250}, 1, 0.1f);
    AddCloud(object, {-110, 350}, 1.3f, 0.25f);
    AddCloud(object, {130, 450}, 1, 0.18f);
    AddMoving(object, "jousting/crowd", {0, 56}, 8);
    // Starts at the right and rides left, hence the negative speed and the mirrored sprite.
    theme.jousterRight = AddMoving(object, "jousting/jouster_right", {300, 20}, 14).Add<Jouster>();
    theme.jousterRight->speed = -3;
    theme.jousterRight->GetObject().localScale.x = -1;
    // Keeps the speed that Jouster has by default. Being added later and placed 10 lower, he
    // passes in front of the other.
    theme.jousterLeft = AddMoving(object, "jousting/jouster_left", {-300, 10}, 14).Add<Jouster>();
    Finish(theme);
}

void Beanstalk(Object& object) {
    auto& theme = Begin<BackgroundStalk>(object, "beanstalk", {0xfff6df, 0x2a7a9c, 0xe4fff0});
    AddCloud(object, {-90, 130}, 1.5f, 0.1f);
    AddCloud(object, {110, 280}, 1, 0.25f);
    AddCloud(object, {-130, 430}, 1.2f, 0.16f);
    // The goose is moved by the same script as the clouds, with its own speed and its own maxX.
    auto& goose = AddMoving(object, "beanstalk/goose", {-260, 150}, 10).Add<Cloud>();
    goose.speed = 0.5f;
    goose.maxX = 600;
    Finish(theme);
}

void Magma(Object& object) {
    auto& theme = Begin<BackgroundMagma>(object, "magma", {0xffe27a, 0x26143c, 0xb0587a});
    AddCloud(object, {-100, 240}, 1.4f, 0.15f);
    AddCloud(object, {100, 400}, 1, 0.3f);
    // Two vents with a script each, so they can bubble apart. Both get the two kinds of bubble,
    // and bubble1 is just the first picture.
    for (const Vec2 position : {Vec2(-60, 16), Vec2(60, 28)}) {
        auto& bubble = AddScenery(object, "magma/bubble1", position).Add<MagmaBubble>();
        bubble.bubble1Anim = Frames("magma/bubble1");
        bubble.bubble2Anim = Frames("magma/bubble2");
    }
    Finish(theme);
}

// The one theme here without Finish, as it has no turrets. It adds its ground itself, and last, so
// the fairy passes behind it where they meet.
void Forest(Object& object) {
    Begin<BackgroundForest>(object, "forest", {0xf0ffc0, 0x17404f, 0x8fd0a0});
    auto& fairy = AddMoving(object, "forest/fairy", {70, 110}, 16).Add<ForestFairy>();
    // Wider than it is high: 40 sideways against 14 up and down. With frequencies of 0.7 and 1.9,
    // the two swings meet again only after 7 and 19 rounds, so her path hardly seems to repeat.
    fairy.xAmp = 40;
    fairy.xFreq = 0.7f;
    fairy.yAmp = 14;
    fairy.yFreq = 1.9f;
    AddScenery(object, "forest/ground");
}

using Quarter = Handle<SpriteRenderer> BackgroundClocktower::*;

/// Clockwise from twelve o'clock.
void AddQuarters(Object& dial, Color color, BackgroundClocktower& theme,
                 std::array<Quarter, 4> quarters) {
    float rotation = 0;
    // Each entry points to a member of the theme, so the same loop can fill any of its sets of
    // four. The order matters, since the rotation comes from the place in the list: top right,
    // bottom right, bottom left, top left.
    for (const Quarter field : quarters) {
        Handle<SpriteRenderer>& quarter = theme.*field;
        quarter = AddPart(dial, "", {0, 0}, "Background");
        quarter->color = color;
        // Uses the present angle and then moves on by a quarter: 0, -90, -180, -270. Negative is
        // clockwise, so one picture of a quarter is enough for all four.
        quarter->GetObject().localRotation = std::exchange(rotation, rotation - 90);
    }
}

void Clocktower(Object& object) {
    auto& theme = Begin<BackgroundClocktower>(object, "clocktower", {0xffe9b0, 0x2a1e4c, 0xa890d0});
    // The sign of the scale gives the direction of turning, and its size the size of the gear.
    for (const auto& [position, scale] : {std::pair{Vec2(-112, 370), 1.f},
                                          {{-152, 304}, -0.7f},
                                          {{118, 200}, 1.f},
                                          {{160, 262}, -0.7f}}) {
        Object& gear = AddScenery(object, "clocktower/gear", position, std::abs(scale));
        // A gear of 1 turns once in 30 seconds, and one of -0.7 the other way in 21. Time grows
        // with size, so the rims move at equal speed and the teeth seem to mesh.
        Tween::Rotate(gear, std::copysign(360.f, scale), 30 * std::abs(scale))
            .SetEase(Ease::Linear)
            .SetLoops(Tween::FOREVER);
    }

    Object& dial = AddScenery(object, "clocktower/dial", {0, 280});
    using C = BackgroundClocktower;
    // The dial is built from back to front: indicators, wedges, marks, arms. The indicators are
    // transparent until they are given a colour.
    AddQuarters(dial, CLEAR, theme,
                {&C::topRightIndicator, &C::bottomRightIndicator, &C::bottomLeftIndicator,
                 &C::topLeftIndicator});
    AddQuarters(dial, Color::Hex(0x5a4690), theme,
                {&C::topRight, &C::bottomRight, &C::bottomLeft, &C::topLeft});
    // Added between the sets, so the marks lie over the wedges but under the arms.
    AddScenery(dial, "clocktower/dial_marks");
    AddQuarters(dial, WHITE, theme,
                {&C::topRightArm, &C::bottomRightArm, &C::bottomLeftArm, &C::topLeftArm});
    theme.clockBackgroundSprites = SpriteLibrary::Frames("clocktower/wedges");
    theme.clockArmSprites = SpriteLibrary::Frames("clocktower/hands");
    theme.positiveColor = Color::Hex(0x6fd08a);
    theme.negativeColor = Color::Hex(0xf0607a);

    theme.bellAnimController = AddScenery(object, "clocktower/bell", {0, 152}).Add<BellAnim>();
    theme.bellAnimController->idleAnim = Frames("clocktower/bell");
    theme.bellAnimController->swingingAnim = Frames("clocktower/bell_swing");
    // The bell swings at its usual pace even when the game's time is slowed or sped up.
    theme.bellAnimController->ignoreTimescale = true;
    Finish(theme, "BackgroundFront");  // Knights sink behind the floor here.
}

// The spider carries a rune on its body and a bomb below, each a part with its own sprite. The
// script gets handles to both.
void Spider(Object& object) {
    auto& spider = AddSpecial<TimeAttackSpider>(object, "spider", "spider/idle", 30);
    object.Get<SpriteRenderer>()->SetLayer("Effects", -8);
    AddLoop(object, "spider/idle", 6);
    auto& thread =
        AddPart(object, "spider/thread", {0, 200}, "Background", 30);  // Behind the score.
    thread.fit = SpriteRenderer::Fit::Stretch;
    // Keeps the thread's own width and makes it 400 long. Centred at 200, it runs from the spider
    // at 0 up to 400.
    thread.GetObject().size = {thread.sprite->bounds.Size().x, 400};

    spider.bodySymbol = AddPart(object, "", {0, 0}, "Effects", -7);
    spider.shapeSprites = {{SHAPE::PURPLE_F, Art("balloon/purple_1/rune")},
                           {SHAPE::PURPLE_W, Art("balloon/purple_2/rune")},
                           {SHAPE::PURPLE_PENIS, Art("balloon/purple_3/rune")}};
    // Drawn once as the spider is built, so each has one payload for life. Any shape listed here
    // needs its sprite in shapeSprites above.
    spider.payload =
        Random::Pick(std::array{SHAPE::PURPLE_F, SHAPE::PURPLE_W, SHAPE::PURPLE_PENIS});

    spider.bomb = AddPart(object, "spider/bomb", {0, -55}, "Effects", -7)
                      .GetObject()
                      .Add<TimeAttackBombAnim>();
    // The bomb's script gets its spider back, so each can reach the other.
    spider.bomb->spiderObject = spider;
    spider.bomb->genericAnim = Frames("spider/bomb", 4);
    // Shortens every second picture from 4 frames to 3. Four pictures would last 4 + 3 + 4 + 3 =
    // 14 frames instead of 16. It starts at 1, so a list of one picture or none is left alone.
    for (std::size_t i = 1; i < spider.bomb->genericAnim.size(); i += 2)
        spider.bomb->genericAnim[i].numberOfFrames = 3;
}

}  // namespace

void AddThemes(Object& root, GameController& game) {
    // Switches each theme off as soon as it is built, so that no two show at once. The game then
    // activates the one it wants through the fields below.
    const auto add = [&](const Template& build) -> Object& {
        Object& theme = root.AddChild(build);
        theme.SetActive(false);
        return theme;
    };
    game.backgroundClassic = add(Classic);
    game.backgroundDrumlock = add(Drumlock);
    game.backgroundJousting = add(Jousting);
    game.backgroundStalk = add(Beanstalk);
    game.backgroundMagma = add(Magma);
    game.backgroundForest = add(Forest);
    game.backgroundClocktower = add(Clocktower);
}

// Made without Begin, so there is no theme script, and the object has no name to find art by. That
// is why the paths are written out here.
void TitleScenery(Object& object) {
    AddScenery(object, "classic/backdrop");
    for (const auto& [sprite, y, speed] :
         {std::tuple{"classic/sky1", 355.f, 0.12f}, {"classic/sky2", 270.f, 0.2f}}) {
        // Starts one SKY_WIDTH to the right, which puts the sky's second copy at 0, over the
        // scene. Going left, the first sky then follows into that place.
        auto& wind = AddSky(object, sprite, {BackgroundClassic::SKY_WIDTH, y}).Add<CloudWrap>();
        wind.speed = speed;
        wind.goingLeft = true;
    }
    // Ground before turrets, the same order as in Finish, so that the towers stand in front.
    AddScenery(object, "classic/ground");
    AddTurret(object, "classic", true);
    AddTurret(object, "classic", false);
}

void RegisterTimeAttack(ObjectHelper& registry) {
    registry.timeAttackSpiderPrefab = Spider;
    // Both sides get the same list, with four legs each.
    registry.timeAttackSpiderLeftParts = registry.timeAttackSpiderRightParts =
        DebrisParts("spider", {"leg", "leg", "leg", "leg"});
    registry.timeAttackSpiderHeadPart = DebrisParts("spider", {"head"});
    registry.timeAttackSpiderBodyPart = DebrisParts("spider", {"body"});
    registry.deadBombPrefab = DebrisPart("magic/dead_bomb");
}

}  // namespace rune
