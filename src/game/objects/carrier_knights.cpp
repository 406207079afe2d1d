/*
 * Gives knights something beyond plain balloons: a princess to carry, a pair of projectiles to
 * throw, or a single balloon that swells with each right rune. Each sets itself up in
 * SetupBalloonsWithInfo. The spawner then goes round in a cycle, waiting, holding a pair and
 * throwing it on a wrong symbol, on the loss of its balloons or on a timer. The bellows knight
 * matches the drawn rune against its sign itself, and loses its balloon once the scales run out.
 */
#include "game/objects/carrier_knights.h"

#include "game/core/game_camera.h"
#include "game/core/object_helper.h"
#include "game/effects/effect_controller.h"
#include "game/objects/balloon.h"
#include "game/objects/princess.h"
#include "game/objects/projectile.h"
#include "level/run_state.h"
#include "platform/core/time.h"
#include "recognition/shape_recognition.h"

namespace rune {
namespace {

/// Seconds after the last throw.
constexpr float EARLIEST_THROW = 2, NEXT_THROW = 3;
constexpr Vec2 RIGHT_HAND{20, -20};

}  // namespace

void CarrierKnight::EmitDebris(Vec2 position) {
    EffectController::instance->EmitKnightParts(RegularKnight::REGULAR_KNIGHT_TYPE::TYPE1,
                                                position);
}

void HostageKnight::SetupBalloonsWithInfo(const Level::SpawnElement& info, int ropeLength) {
    auto& princess =
        *Instantiate(Prefabs().princessPrefab, GetObject().Parent(), Position()).Get<Princess>();
    princess.SetShapes(info.secondBalloonsDefs);
    princess.AttachToKnight(*this);
    princess.SetSortingOrder(objectSortingOrder + 5);
    // One above the princess, so that the locks are drawn over her.
    princess.SetupLocks(objectSortingOrder + 6);
    CarrierKnight::SetupBalloonsWithInfo(info, ropeLength);
}

void SpawnerKnight::SetupBalloonsWithInfo(const Level::SpawnElement& info, int ropeLength) {
    // Kept while the knight still has its usual pull, for a throw made after it has lost it.
    hangingGravity = gravity;
    projectile1List = info.secondBalloonsDefs;
    projectile2List = info.thirdBalloonsDefs;
    CarrierKnight::SetupBalloonsWithInfo(info, ropeLength);
}

void SpawnerKnight::OnStarted() {
    CarrierKnight::OnStarted();
    // Counts the start as a throw, so the first pair appears only after RELOAD.
    lastSpawnTime = Time::SinceSceneLoad();
}

void SpawnerKnight::OnFrame() {
    CarrierKnight::OnFrame();
    if (IsFalling()) return;
    if (projectiles.empty() && SinceLastThrow() > SpawnerThrows::RELOAD) PrepareTwoNewProjectiles();
    // The timer throws just as a wrong symbol does. NEXT_THROW is longer than EARLIEST_THROW, so
    // ThrowProjectiles does not turn it down for coming too soon.
    if (isContinuousSpawner && SinceLastThrow() > NEXT_THROW) WrongSymbolDrawn();
}

void SpawnerKnight::WrongSymbolDrawn() {
    ThrowProjectiles();
    lastSpawnTime = Time::SinceSceneLoad();
}

void SpawnerKnight::AllBalloonsArePopped() {
    ThrowProjectiles();
    CarrierKnight::AllBalloonsArePopped();
}

float SpawnerKnight::SinceLastThrow() const {
    return Time::SinceSceneLoad() - lastSpawnTime;
}

void SpawnerKnight::PrepareTwoNewProjectiles() {
    // The left one comes first, at (-20, -20), because ThrowProjectiles takes entry 0 as the left
    // and entry 1 as the right.
    for (const float side : {-1.f, 1.f}) {
        auto& projectile = *GetObject()
                                .AddChild(Prefabs().projectilePrefab, RIGHT_HAND * Vec2(side, 1))
                                .Get<Projectile>();
        projectile.attachedToKnight = true;
        projectile.UpdateSpriteSoringOrder(objectSortingOrder + 5);
        projectiles.emplace_back(projectile);
    }
}

void SpawnerKnight::ThrowProjectiles() {
    if (projectiles.empty() || (isContinuousSpawner && SinceLastThrow() < EARLIEST_THROW)) return;
    for (const bool goingRight : {false, true}) {
        // The remover below the screen may have taken one from a knight that sinks.
        Projectile* projectile = projectiles[goingRight ? 1 : 0];
        if (!projectile) continue;
        // Taken off the knight, or they would go on moving with it.
        projectile->GetObject().SetParent(GetObject().Parent());
        projectile->balloonDefs = goingRight ? projectile2List : projectile1List;
        // A knight that a bolt has frozen, or a frog, has no pull to hand on.
        projectile->knightsGravity =
            (gravity.y < 0 ? gravity : hangingGravity) * SpawnerThrows::THROWN_GRAVITY;
        projectile->FlyToLane(objectLane, goingRight);
    }
    projectiles.clear();
}

// The balloon definitions serve only as a list of runes for the sign, so the base setup, which the
// other knights call, is left out.
void BellowsKnight::SetupBalloonsWithInfo(const Level::SpawnElement& info, int ropeLength) {
    objectLane = info.lane;
    for (const BALLOON_DEF& def : info.balloonsDefs) shapes.push_back(def.shape);
    // The sign needs at least one rune to show.
    if (shapes.empty()) shapes.push_back(BALLOON_SHAPE::VERT_LINE);

    // PopBalloon refuses this shape unless told to destroy it, so drawing runes wears the balloon
    // out through Inflate alone.
    const BALLOON_DEF skin{
        .shape = BALLOON_SHAPE::INDESTRUCTIBLE, .indestructible = true, .inflatable = true};
    AddBalloonWithDef(BalloonOffset(0), speed, gravity, ropeLength, skin, false);
    initialGravity = gravity;
    shapeSign->order = objectSortingOrder + 2;
    SetShapeSign();
}

bool BellowsKnight::CanInflate() const {
    return !CheckIfAllBaloonsPopped();
}

std::vector<BALLOON_SHAPE> BellowsKnight::ShownRunes() const {
    if (!CanInflate() || !GameCamera::IsOnScreen(Position())) return {};
    return {SignShape()};
}

void BellowsKnight::AddRuneAreas(std::vector<Rect>& areas) const {
    RegularKnight::AddRuneAreas(areas);
    if (CanInflate()) AddArea(areas, shapeSign);
}

int BellowsKnight::ProcessShapeDrawn(SHAPE shape) {
    const BALLOON_SHAPE drawn = ShapeRecognition::GetBalloonShapeFromShape(shape);
    // A shape with no balloon rune comes out as NONE and must not count as a match.
    if (CanInflate() && drawn != BALLOON_SHAPE::NONE && drawn == SignShape()) Inflate();
    return 0;
}

void BellowsKnight::SetShapeSign() {
    shapeSign->sprite = ObjectHelper::GetChestShapeSprite(SignShape());
}

void BellowsKnight::Inflate() {
    // With four scales, level 3 is the last, and one more right rune there loses the balloon
    // instead of reading past the list.
    if (inflationLevel + 1 == inflationScales.size()) return LoseAllBalloons();
    const float scale = inflationScales[++inflationLevel];
    balloons.front()->GetObject().localScale = Vec2(scale);
    // Divided from the first gravity, so that the scales do not compound: a pull of 10 becomes 5
    // at scale 2 and 2.5 at scale 4, not 1.25.
    gravity = initialGravity / scale;
    SetShapeSign();
}

}  // namespace rune
