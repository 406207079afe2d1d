#include "frontend/map/horse_cart_controller.h"

#include <algorithm>
#include <utility>

#include "frontend/map/map_controls.h"
#include "frontend/map/map_loader.h"
#include "game/core/object_helper.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace rune {
namespace {

constexpr float JOLT_SECONDS = 0.125f;
/// Horse and cart stand in line when they are no further apart than this across the road.
constexpr float IN_LINE = 0.5f;
/// How far back an element looks to see which way it is heading.
constexpr float LOOK_BACK = 0.1f;
constexpr int DUST_PER_PUFF = 3, DUST_SPREAD = 5;

Vec2 RoadPointAt(float distance) {
    // There is none while a map that could not be loaded wipes back to the title.
    if (MapLoader::path.edges.empty()) return {0, 0};
    return MapLoader::path.PointAtDistanceAlongPath(distance).position;
}

}  // namespace

Vec2 MovingMapElement::RoadPoint() const {
    return RoadPointAt(currentDistance);
}

void MovingMapElement::CenterCameraOnElement(bool forceMove) const {
    if (IsMoving()) return PanCamera::instance->Follow(RoadPoint());
    if (!forceMove) return;
    // Where the pair comes to rest, the view settles on the checkpoint it was sent to, with no
    // badge cut or hidden.
    const int sentTo = MapTile::clickedCheckpointId;
    const bool known = sentTo >= 0 && sentTo < std::ssize(MapLoader::checkpoints);
    PanCamera::instance->Follow(
        known ? MapLoader::checkpoints[sentTo]->GetTileCenter() : RoadPoint(), true);
}

void MovingMapElement::OnFrame() {
    if (elementToControl && IsMoving() && !HorseCartController::instance->stopEffect) Drive();
}

void MovingMapElement::Drive() {
    const float way = IsElementGoingBackwards() ? -1 : 1;
    const float step = VELOCITY * Time::Delta();
    currentDistance = std::clamp(targetDistance, currentDistance - step, currentDistance + step);
    // What it pulls keeps the gap that their targets set, and reaches its own as this one does.
    elementToControl->currentDistance =
        elementToControl->targetDistance - (targetDistance - currentDistance);
    Face(way);
    elementToControl->Face(way);
    CenterCameraOnElement(true);
    if (!IsMoving()) HorseCartController::instance->MakeStopEffect();
}

void MovingMapElement::Face(float way) {
    const Vec2 heading = RoadPoint() - RoadPointAt(currentDistance - way * LOOK_BACK);
    if (heading != Vec2(0)) SetCorrectSpriteBasedOnAngle(heading);
}

void MovingMapElement::SetCorrectSpriteBasedOnAngle(Vec2 heading) {
    const int count = static_cast<int>(sprites.size());
    // Rounded, or a hair under level would read as the last sector.
    const int degrees = static_cast<int>(std::lround(AngleOf(heading)) + 360) % 360;
    const int sector = degrees / (360 / count);
    Get<SpriteRenderer>()->sprite = sprites[sector % count];
    wheels->GetObject().SetActive(sector == 0 || sector == count / 2);
}

void MovingMapElement::OnFrameEnd() {
    SetPosition(RoadPoint() + HorseCartController::instance->jolt);
    SetSortingOrder();
}

void MovingMapElement::SetSortingOrder() {
    const int order = MapSetSorting::OrderAt(Position().y) + extraSortingOrderOffset;
    Get<SpriteRenderer>()->order = order;
    if (wizardSpriteRenderer) wizardSpriteRenderer->order = order + 1;
    wheels->Get<SpriteRenderer>()->order = order + 2;
}

void HorseCartController::OnCreated() {
    instance = this;
    horse->targetDistance = CART_DISTANCE;
}

void HorseCartController::SetNewTarget(float newTarget) {
    targetDistance = newTarget;
    hasNewTarget = true;
}

void HorseCartController::OnFrame() {
    if (horse->IsMoving() && Time::FrameCount() % 2 == 1) EmitDust();
    if (!std::exchange(hasNewTarget, false)) return;
    const float horseAt = horse->currentDistance, cartAt = cart->currentDistance;
    if (targetDistance == horseAt) {
        // It stops there, even if it had just set off for somewhere else; but until it has drawn
        // ahead of the cart, as when the map opens at a checkpoint where the road starts, it goes
        // on drawing ahead.
        if (horseAt != cartAt) horse->PutAt(horseAt);
        if (!windingUp) RunWheels(false);
        return;
    }
    // The horse leads: toward a target behind it, it must be nearer the road's start than the
    // cart; toward one ahead, further along.
    if ((targetDistance < horseAt) != (horseAt < cartAt)) {
        horse->PutAt(cartAt);
        cart->PutAt(horseAt);
    }
    MakeStartEffect();
    RunWheels(true);
}

void HorseCartController::EmitDust() {
    for (int i = 0; i < DUST_PER_PUFF; ++i) {
        const int x = Random::Range(-DUST_SPREAD, DUST_SPREAD);
        const int y = Random::Range(-DUST_SPREAD, DUST_SPREAD);
        Instantiate(Random::Pick(Prefabs().mapParticlePrefabs), &GetObject(),
                    cart->RoadPoint() + mapParticlesOffset + Vec2(x, y));
    }
}

void HorseCartController::MakeStartEffect() {
    stopEffect = false;
    windingUp = true;
    Jolt(-DIST, [this] {
        windingUp = false;
        targetDistance < horse->currentDistance ? SetTargetsCartFirst() : SetTargetsHorseFirst();
        if (!horse->IsMoving()) RunWheels(false);
    });
}

void HorseCartController::SetTargetsHorseFirst() {
    horse->targetDistance = targetDistance;
    cart->targetDistance = targetDistance - CART_DISTANCE;
}

void HorseCartController::SetTargetsCartFirst() {
    horse->targetDistance = targetDistance;
    cart->targetDistance = targetDistance + CART_DISTANCE;
}

void HorseCartController::MakeStopEffect() {
    // It has only reached its last target, while winding up for the next.
    if (windingUp) return;
    stopEffect = true;
    Jolt(DIST, [this] { StopEffectFinished(); });
}

void HorseCartController::StopEffectFinished() {
    stopEffect = false;
    RunWheels(false);
}

void HorseCartController::Jolt(float size, std::function<void()> then) {
    jolting.Kill();
    jolt = {0, 0};
    const Vec2 lead = horse->RoadPoint() - cart->RoadPoint();
    if (std::min(std::abs(lead.x), std::abs(lead.y)) > IN_LINE) return then();

    const auto throwBy = [this, way = Normalized(lead)](float units) { jolt = way * units; };
    jolting =
        Tween::Sequence(*this)
            .Append(Tween::Value(*this, 0, size, JOLT_SECONDS, throwBy).SetEase(Ease::OutSine))
            .Append(Tween::Value(*this, size, 0, JOLT_SECONDS, throwBy).SetEase(Ease::InSine))
            .AppendCallback(std::move(then));
}

void HorseCartController::RunWheels(bool running) const {
    for (const MovingMapElement* element : {horse, cart})
        running ? element->wheels->StartCurrentAnim() : element->wheels->StopCurrentAnim();
}

}  // namespace rune
