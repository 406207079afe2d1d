/*
 * Keeps the list of falling objects and applies blasts to it. Each object's listed flag mirrors
 * its place in the list, and the visiting helpers check that flag before every call. Visits work
 * on a copy, so popping or taking an object may unlist others midway.
 */
#include <utility>

#include "game/core/game_controller.h"

namespace rune {
namespace {

using Visit = std::function<void(FallingObject&)>;

// Objects added during the walk are not in the snapshot and wait for the next one.
void VisitListed(const std::vector<Handle<FallingObject>>& snapshot, const Visit& visit) {
    for (FallingObject* object : snapshot) {
        if (object && object->IsListed()) visit(*object);
    }
}

bool IsVial(const FallingObject& object) {
    return object.CountsAs() == ELEMENT::VIAL;
}

/// A knight taken this way scores twice: for its balloons, and for being taken.
void Take(FallingObject& object) {
    if (dynamic_cast<SpecialObject*>(&object)) return object.ObjectHitByDragon();
    // A knight with no balloons left is passed over, so overlapping blasts cannot score it again.
    if (object.GetAmountOfBalloonsNotPopped() == 0) return;
    object.LoseAllBalloons();
    object.ObjectHitByDragon();
}

}  // namespace

void GameController::AddFallingObject(FallingObject& fo) {
    // The flag makes a second call harmless. Appending keeps the list oldest first.
    if (!std::exchange(fo.listed, true)) instance->fallingObjects.emplace_back(fo);
}

void GameController::RemoveFallingObject(FallingObject& fo) {
    // The flag is cleared even when no controller exists; only the erase needs one.
    if (std::exchange(fo.listed, false) && instance) std::erase(instance->fallingObjects, &fo);
}

void GameController::ForEachNewestFirst(const Visit& visit) {
    VisitListed({fallingObjects.rbegin(), fallingObjects.rend()}, visit);
}

void GameController::ForEachOldestFirst(const Visit& visit) {
    VisitListed({fallingObjects.begin(), fallingObjects.end()}, visit);
}

void GameController::DestroyAllObjects() {
    ForEachNewestFirst(Take);
}

void GameController::DestroyBalloonsAround(Vec2 position, float radius, const FallingObject* self) {
    ExplodeBalloonsAround(position, radius, self);
}

bool GameController::ExplodeBalloonsAround(Vec2 position, float radius, const FallingObject* self) {
    bool any = false;
    ForEachNewestFirst([&](FallingObject& object) {
        if (&object == self || !object.PopBallonsAround(position, radius)) return;
        any = true;
        // Popping may already have unlisted the vial, hence the second check before it is taken.
        if (IsVial(object) && object.IsListed()) object.ObjectHitByDragon();
    });
    return any;
}

// Differs from ExplodeBalloonsAround for objects other than vials: one balloon in reach costs them
// the rest.
bool GameController::DestroyBalloonsAroundKillAll(Vec2 position, float radius,
                                                  const FallingObject* self) {
    bool any = false;
    ForEachNewestFirst([&](FallingObject& object) {
        if (&object == self || !object.PopBallonsAround(position, radius)) return;
        any = true;
        if (object.IsListed())
            IsVial(object) ? object.ObjectHitByDragon() : object.LoseAllBalloons();
    });
    return any;
}

void GameController::DestroyObjectsAround(Vec2 position, float radius, const FallingObject* self) {
    DestroyBalloonsAround(position, radius, self);
    // A second walk with a fresh snapshot. A knight whose last balloon went in the first is
    // skipped by Take. Reach is strict: radii of 1 and 3 need a distance below 4.
    ForEachNewestFirst([&](FallingObject& object) {
        if (&object != self && Distance(object.GetPosition(), position) < object.radius + radius)
            Take(object);
    });
}

// Returns plain pointers, oldest first, which own nothing and are good only while the objects
// live.
std::vector<FallingObject*> GameController::CheckIfCollidesWithAnything(
    const PhysicsEntity& entity) const {
    std::vector<FallingObject*> touching;
    for (FallingObject* object : fallingObjects) {
        if (object->CheckIfCollisionWith(entity)) touching.push_back(object);
    }
    return touching;
}

}  // namespace rune
