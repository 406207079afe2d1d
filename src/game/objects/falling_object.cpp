/*
 * Gives whatever hangs or flies its balloons, its sorting order and its place in the game
 * controller's list. The setup calls lead down to Attach, which makes each balloon and enters it
 * in the balloons list; drawings and blasts then work through that list and call
 * AllBalloonsArePopped when the last one bursts. A popped balloon may still be listed, so the
 * counts go by balloonPopped and not by the list's length. DestroyAndCleanUp pops what is left
 * before the carrier goes; Remove leaves the balloons alone.
 */
#include "game/objects/falling_object.h"

#include <algorithm>
#include <array>

#include "game/backgrounds/background.h"
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/core/spawn_controller.h"
#include "game/effects/effect_controller.h"
#include "game/objects/balloon.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/graphics/sprite_renderer.h"
#include "recognition/shape_recognition.h"

namespace rune {
namespace {

/// Scales the spread of a carrier's balloons.
constexpr float OFFSET_MULTIPLIER = 1;
// BalloonOffset wraps the index, so an eighth balloon starts over at the first place.
constexpr std::array<Vec2, 7> balloonOffsets{
    {{0, 0}, {-8, 0}, {8, 0}, {-16, 16}, {16, 16}, {-16, 24}, {16, 24}}};
constexpr int SORTING_BAND = 10;
constexpr int SORTING_LIMIT = 30000;
constexpr Color REVEAL_GREY = Color::Hex(0xb9b9b9);

const Template& TemplateFor(const BALLOON_DEF& def) {
    // The type is asked first, so a sausage gets its own prefab whatever its shape. The range test
    // below needs the COMPLICATED shapes to stay side by side in the enum.
    if (def.type == BALLOON_TYPE::SAUSAGE) return Prefabs().comboBalloonPrefab;
    const bool complicated =
        def.shape >= BALLOON_SHAPE::COMPLICATED1 && def.shape <= BALLOON_SHAPE::COMPLICATED3;
    return complicated ? Prefabs().bigBalloonPrefab : Prefabs().balloonPrefab;
}

bool IsStillHidden(const Balloon* balloon) {
    return balloon->balloonHidden && !balloon->balloonPopped;
}

}  // namespace

int FallingObject::GetSpriteSortingOrder() {
    // Each object gets a band of ten, so its parts can sit at +1 or +2 without reaching the next.
    // After -30000 the count starts again at 30000.
    const int order = currentSpriteSortingOrder;
    currentSpriteSortingOrder -= SORTING_BAND;
    if (currentSpriteSortingOrder < -SORTING_LIMIT) currentSpriteSortingOrder = SORTING_LIMIT;
    return order;
}

void FallingObject::SetupSpriteSortingOrder() {
    objectSortingOrder = GetSpriteSortingOrder();
    UpdateSpriteSoringOrder(objectSortingOrder);
}

void FallingObject::UpdateSpriteSoringOrder(int so) {
    if (auto* renderer = Get<SpriteRenderer>()) renderer->order = so;
}

Vec2 FallingObject::BalloonOffset(std::size_t index) {
    return OFFSET_MULTIPLIER * balloonOffsets[index % balloonOffsets.size()];
}

void FallingObject::SetupBalloonsWithInfo(const Level::SpawnElement& info, int ropeLength) {
    objectLane = info.lane;
    SetupBalloonsWithDefList(info.balloonsDefs, ropeLength);
}

void FallingObject::SetupBalloonsWithDefList(std::span<const BALLOON_DEF> defs, int ropeLength) {
    for (std::size_t i = 0; i < defs.size(); ++i) {
        AddBalloonWithDef(BalloonOffset(i), speed, gravity, ropeLength, defs[i], false);
    }
}

void FallingObject::AddBalloon(Balloon& b) {
    balloons.emplace_back(b);
}

Balloon& FallingObject::AddBalloonWithDef(Vec2 offset, Vec2 balloonSpeed, Vec2 balloonGravity,
                                          int ropeLength, const BALLOON_DEF& def, bool spawn) {
    return Attach(TemplateFor(def), offset, balloonSpeed, balloonGravity, ropeLength, def, spawn);
}

Balloon& FallingObject::AddBalloon(Vec2 offset, Vec2 balloonSpeed, Vec2 balloonGravity,
                                   int ropeLength, BALLOON_TYPE balloonType,
                                   BALLOON_SHAPE balloonShape, bool spawn) {
    return Attach(Prefabs().balloonPrefab, offset, balloonSpeed, balloonGravity, ropeLength,
                  {.shape = balloonShape, .type = balloonType}, spawn);
}

Balloon& FallingObject::Attach(const Template& prefab, Vec2 offset, Vec2 balloonSpeed,
                               Vec2 balloonGravity, int ropeLength, const BALLOON_DEF& def,
                               bool spawn) {
    // Below the game root, so that it can finish bursting after we are gone.
    auto& balloon =
        *Instantiate(prefab, GameController::Root(), Position() + offset).Get<Balloon>();
    balloon.Init(*this, balloonSpeed, balloonGravity, static_cast<float>(ropeLength), def, spawn);
    AddBalloon(balloon);
    return balloon;
}

void FallingObject::DestroyBalloon(Balloon& balloon) {
    // Takes it off the list only. Erasing shifts the entries, so this must not be called from
    // inside a loop over balloons.
    std::erase(balloons, &balloon);
}

std::vector<BALLOON_SHAPE> FallingObject::ShownRunes() const {
    std::vector<BALLOON_SHAPE> runes;
    // A balloon gives one rune at most, and NONE when it can't be popped now. Two alike both stay.
    for (const Balloon* balloon : balloons) runes.push_back(balloon->PoppableShape());
    std::erase(runes, BALLOON_SHAPE::NONE);
    return runes;
}

void FallingObject::AddRuneAreas(std::vector<Rect>& areas) const {
    for (const Balloon* balloon : balloons) {
        if (!balloon->balloonPopped) AddArea(areas, balloon->Get<SpriteRenderer>());
    }
}

void FallingObject::AddArea(std::vector<Rect>& areas, const SpriteRenderer* sign) {
    if (sign && sign->sprite && sign->IsActive()) areas.push_back(sign->Bounds());
}

int FallingObject::ProcessShapeDrawn(SHAPE shape) {
    const BALLOON_SHAPE balloonShape = ShapeRecognition::GetBalloonShapeFromShape(shape);
    // A shape with no rune stops here, so the balloons don't take it for a wrong symbol.
    return balloonShape == BALLOON_SHAPE::NONE ? 0 : PopBalloonsWithShape(balloonShape);
}

int FallingObject::PopBalloonsWithShape(BALLOON_SHAPE shape) {
    int popped = 0;
    for (Balloon* balloon : balloons) {
        if (balloon->TryToPopBalloon(shape)) ++popped;
    }
    // Without popped > 0, a drawing that popped nothing would call this again for a carrier whose
    // balloons had all gone, and an enemy would score twice. Two balloons with the same rune both
    // pop and give 2.
    if (popped > 0 && CheckIfAllBaloonsPopped()) AllBalloonsArePopped();
    return popped;
}

bool FallingObject::PopBallonsAround(Vec2 position, float reach) {
    bool any = false;
    for (Balloon* balloon : balloons) {
        if (balloon->balloonPopped) continue;
        if (balloon->type == BALLOON_TYPE::SAUSAGE) Log("it is combo balloon");
        if (!balloon->CheckIfCollisionWith(position, reach)) continue;
        balloon->PopBalloon(true, true);
        any = true;
    }
    if (any && CheckIfAllBaloonsPopped()) AllBalloonsArePopped();
    return any;
}

// Does not call AllBalloonsArePopped: LoseAllBalloons does so at once, Enemy::Electrify after its
// freeze, and DestroyAndCleanUp not at all.
void FallingObject::DestroyAllBalloons(bool releaseSpikes) {
    for (Balloon* balloon : balloons) {
        if (!balloon->balloonPopped) balloon->PopBalloon(true, releaseSpikes);
    }
}

void FallingObject::LoseAllBalloons() {
    DestroyAllBalloons(true);
    AllBalloonsArePopped();
}

void FallingObject::RevealHiddenBalloon() {
    const auto found = std::ranges::find_if(balloons, IsStillHidden);
    if (found == balloons.end()) return;
    Balloon& balloon = **found;
    auto& burst =
        *EffectController::instance->Create(Prefabs().balloonPopEffectPrefab, balloon.Position())
             .Get<SpriteRenderer>();
    burst.color = REVEAL_GREY;
    balloon.SpawnBalloon(SpawnController::hiddenBalloonDistribution.GetRandomValue(),
                         BALLOON_TYPE::NORMAL);
    balloon.balloonHidden = false;
}

int FallingObject::GetAmountOfBalloonsNotPopped() const {
    return static_cast<int>(
        std::ranges::count_if(balloons, [](const Balloon* b) { return !b->balloonPopped; }));
}

void FallingObject::GetBalloonStats(int& balloonsNotPopped, int& hiddenBalloons) const {
    // Hidden ones count in both: three whole balloons, one of them hidden, give 3 and 1. The
    // qualified call passes over any override.
    balloonsNotPopped = FallingObject::GetAmountOfBalloonsNotPopped();
    hiddenBalloons = static_cast<int>(std::ranges::count_if(balloons, IsStillHidden));
}

void FallingObject::SetAllBalloonPositionsX(float x) {
    for (Balloon* balloon : balloons) balloon->SetPosition({x, balloon->Position().y});
}

void FallingObject::SetAllBallooonSortingOrder(int so) {
    for (Balloon* balloon : balloons) balloon->SetSortingOrder(so);
}

void FallingObject::SetAllBallooonLayer(std::string_view layerName) {
    for (Balloon* balloon : balloons) SetLayerOfAll(*balloon, layerName);
}

void FallingObject::UpdateBalloons() {
    // Every pair is tried in list order, since each push moves the balloon for the tests after
    // it; a level's sets are kept small for this. Each position is worked out once, and again
    // only for the balloon in hand when it moves, since nothing else moves meanwhile. Kept
    // between calls, so that a step allocates nothing.
    static std::vector<std::pair<Balloon*, Vec2>> placed;
    // Shared by all carriers, so a call from within a call would clear the list under the outer
    // loop.
    placed.clear();
    for (Balloon* balloon : balloons) placed.emplace_back(balloon, balloon->Position());
    for (auto& [balloon, at] : placed) {
        for (const auto& [other, otherAt] : placed) {
            if (other == balloon || other->balloonPopped) continue;
            // Here at refers into placed, so balloons tested later see the new position. A popped
            // balloon pushes no other, yet is still pushed and simulated itself.
            if (balloon->CollisionWith(*other, at, otherAt)) at = balloon->Position();
        }
        balloon->Simulate(Time::FIXED_STEP);
        at = balloon->Position();
    }
}

void FallingObject::DestroyAndCleanUp() {
    // The balloons hang on the game root, so they would outlive their carrier if they were not
    // popped here.
    DestroyAllBalloons(true);
    Remove();
}

void FallingObject::Remove() {
    // OnRemoved asks for the same again, so RemoveFallingObject must bear an object that is no
    // longer listed.
    GameController::RemoveFallingObject(*this);
    DestroyObject();
}

void FallingObject::DeadlyObjectLanded(Vec2 pos) {
    const Vec2 onFloor{pos.x, FLOOR_Y};
    EffectController::instance->CreateExplosion(onFloor);
    DestroyAndCleanUp();
    // AbsorbLanding is not asked once the run is over. A landing it absorbs leaves the explosion
    // but no fire pillar.
    if (!GameController::IsGameOver() && !GameController::AbsorbLanding()) {
        GameController::LoseRun();
        EffectController::instance->CreateFirePillar(onFloor);
    }
    GameController::instance->background->ShakeBackground();
}

void FallingObject::OnStarted() {
    if (!GetObject().IsDoomed()) GameController::AddFallingObject(*this);
}

void FallingObject::OnDeactivated() {
    Tween::KillAll(GetObject());
    tween.Kill();
}

void FallingObject::OnRemoved() {
    GameController::RemoveFallingObject(*this);
}

void SpecialObject::OnFrame() {
    const float x = Position().x;
    // Only the far edge counts, since StartCrossing puts the object just as far outside the near
    // one. With gravity.x at 0 neither test holds.
    if ((gravity.x > 0 && x > GameCamera::worldCameraTopRight.x + SPAWN_DISTANCE_FROM_EDGE) ||
        (gravity.x < 0 && x < GameCamera::worldCameraBottomLeft.x - SPAWN_DISTANCE_FROM_EDGE)) {
        DestroyAndCleanUp();
    }
}

std::vector<BALLOON_SHAPE> SpecialObject::PickEverydayShapes(int count) {
    using enum BALLOON_SHAPE;
    std::vector allowedShapes{VERT_LINE, HORIZ_LINE, Z, GAMMA, LOOP, DELTA, V};
    // The pool has seven runes, so a count above 7 could not be met without repeats.
    return Random::PickDistinct(std::move(allowedShapes), count);
}

float SpecialObject::Bobbing() {
    // Swings between -1 and 1, a full cycle in about 63 frames, whatever time those take.
    return std::sin(static_cast<float>(Time::FrameCount()) / 10);
}

float SpecialObject::PickHeading() const {
    // LANE1 enters from the left and LANE3 from the right; the others toss for it.
    const bool fromLeft = lane == LANE::LANE1 || (lane != LANE::LANE3 && Random::Value() < 0.5f);
    return fromLeft ? 1 : -1;
}

void SpecialObject::StartCrossing(float y, float pull) {
    const float heading = PickHeading();
    // With the right edge at 160 and a distance of 40, heading 1 starts at -200. Negating the
    // right edge for the left one relies on a view centred on x = 0.
    SetPosition({-heading * (GameCamera::worldCameraTopRight.x + SPAWN_DISTANCE_FROM_EDGE), y});
    gravity.x = heading * pull * speedMultiplier;
}

void HangingObject::OnPhysicsStep() {
    // The carrier moves first, so the balloons are simulated against its new place.
    SpecialObject::OnPhysicsStep();
    UpdateBalloons();
}

void DestroyOffscreenObjects::OnFrame() {
    if (Position().y >= FLOOR_Y + OFFSET_RELATIVE_TO_FLOOR) return;
    // A bare DestroyObject would leave a falling object's balloons behind.
    if (auto* falling = Get<FallingObject>()) return falling->DestroyAndCleanUp();
    DestroyObject();
}

}  // namespace rune
