#pragma once

#include "game/core/anim_base.h"
#include "platform/tween/tween.h"

namespace rune {

/// The horse or the cart of the checkpoint map: it keeps to the road and faces the way it goes.
class MovingMapElement : public Component {
public:
    /// Units a second.
    static constexpr float VELOCITY = 350;

    /// Along the road.
    float currentDistance = 0, targetDistance = 0;
    /// Facing equal sectors, anticlockwise from the right.
    std::vector<const Sprite*> sprites;
    /// What it pulls. An element that pulls nothing is placed by the one that pulls it, as far
    /// from it as their targets are apart.
    Handle<MovingMapElement> elementToControl;
    /// Seen only from the side.
    Handle<GenericAnim> wheels;
    Handle<SpriteRenderer> wizardSpriteRenderer;
    int extraSortingOrderOffset = 0;

    bool IsMoving() const { return currentDistance != targetDistance; }
    bool IsElementGoingBackwards() const { return targetDistance < currentDistance; }
    Vec2 RoadPoint() const;
    /// Stands it there, with nowhere to go.
    void PutAt(float distance) { currentDistance = targetDistance = distance; }
    void CenterCameraOnElement(bool forceMove) const;

    void OnFrame() override;
    void OnFrameEnd() override;

private:
    void Drive();
    /// `way` is 1 up the road and -1 down it.
    void Face(float way);
    void SetCorrectSpriteBasedOnAngle(Vec2 heading);
    void SetSortingOrder();
};

/// Sends the horse and cart along the map's road, horse first, with a jolt at either end.
class HorseCartController : public Component {
public:
    /// Between the two, along the road.
    static constexpr float CART_DISTANCE = 35;
    /// The size of a jolt.
    static constexpr float DIST = 10;

    static inline Handle<HorseCartController> instance;

    Handle<MovingMapElement> horse, cart;
    /// From the cart to its dust.
    Vec2 mapParticlesOffset{0};
    /// Nothing drives while the stop's jolt runs.
    bool stopEffect = false;
    /// How far the jolt has thrown both off their places.
    Vec2 jolt{0};

    void SetNewTarget(float newTarget);
    void MakeStopEffect();

    void OnCreated() override;
    void OnFrame() override;

private:
    void EmitDust();
    /// Jolts them, and then sends them off.
    void MakeStartEffect();
    /// The horse further along the road than the cart, or nearer its start.
    void SetTargetsHorseFirst();
    void SetTargetsCartFirst();
    void StopEffectFinished();
    /// Throws both `size` towards the horse's head and back. On a bend there is no jolt.
    void Jolt(float size, std::function<void()> then);
    void RunWheels(bool running) const;

    float targetDistance = 0;
    bool hasNewTarget = false, windingUp = false;
    Tween jolting;
};

}  // namespace rune
