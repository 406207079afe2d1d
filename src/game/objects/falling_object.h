#pragma once

#include <span>

#include "game/core/physics_entity.h"
#include "level/level.h"
#include "platform/tween/tween.h"
#include "player/choices.h"
#include "recognition/shape.h"

namespace rune {

class Balloon;
class SpriteRenderer;

/// Anything that hangs from balloons or crosses the screen. It owns its balloons, and its virtual
/// functions are all that drawings, spells and blasts need to know of it.
class FallingObject : public PhysicsEntity {
public:
    /// Its balloons and attachments are drawn within 10 of this.
    int objectSortingOrder = 0;
    LANE objectLane = LANE::NONE;
    /// Popped ones stay until they have finished bursting.
    std::vector<Handle<Balloon>> balloons;

    /// Newer objects are drawn behind older ones.
    static int GetSpriteSortingOrder();
    virtual void SetupSpriteSortingOrder();
    void UpdateSpriteSoringOrder(int so);

    /// Called once by the element factory, after it has set position, speed and gravity.
    virtual void SetupBalloonsWithInfo(const Level::SpawnElement& info, int ropeLength);
    virtual void SetupBalloonsWithDefList(std::span<const BALLOON_DEF> defs, int ropeLength);
    virtual void AddBalloon(Balloon& b);
    virtual Balloon& AddBalloonWithDef(Vec2 offset, Vec2 balloonSpeed, Vec2 balloonGravity,
                                       int ropeLength, const BALLOON_DEF& def, bool spawn);
    /// Always from the plain template.
    virtual Balloon& AddBalloon(Vec2 offset, Vec2 balloonSpeed, Vec2 balloonGravity, int ropeLength,
                                BALLOON_TYPE balloonType, BALLOON_SHAPE balloonShape, bool spawn);
    /// Forgets a balloon that has finished bursting.
    virtual void DestroyBalloon(Balloon& balloon);

    /// The runes that would do something to it if drawn now: what a player reads off it.
    virtual std::vector<BALLOON_SHAPE> ShownRunes() const;
    /// Adds where its balloons and signs are drawn, for what would cover them to make way.
    virtual void AddRuneAreas(std::vector<Rect>& areas) const;
    /// A drawing did not match its sausage balloon.
    virtual void WrongSymbolDrawn() {}
    /// Above 0 if the drawing popped anything. With no balloon left, that counts towards a combo.
    virtual int ProcessShapeDrawn(SHAPE shape);
    virtual int PopBalloonsWithShape(BALLOON_SHAPE shape);
    /// Indestructible ones too. True if any popped.
    virtual bool PopBallonsAround(Vec2 position, float reach);
    /// Does not call AllBalloonsArePopped.
    virtual void DestroyAllBalloons(bool releaseSpikes);
    /// Both of them: DestroyAllBalloons(true), then AllBalloonsArePopped.
    void LoseAllBalloons();
    void RevealHiddenBalloon();

    virtual int GetAmountOfBalloonsNotPopped() const;
    virtual bool CheckIfAllBaloonsPopped() const { return GetAmountOfBalloonsNotPopped() == 0; }
    void GetBalloonStats(int& balloonsNotPopped, int& hiddenBalloons) const;

    virtual void SetAllBalloonPositionsX(float x);
    virtual void SetAllBallooonSortingOrder(int so);
    virtual void SetAllBallooonLayer(std::string_view layerName);

    virtual void AllBalloonsArePopped() {}
    /// Struck by the bolt.
    virtual void Electrify() {}
    /// Taken off the screen by the dragon or a blast.
    virtual void ObjectHitByDragon() {}
    virtual void DestroyAndCleanUp();

    /// What blasts measure their distance to.
    virtual Vec2 GetPosition() const { return Position(); }
    virtual bool IsFalling() const { return false; }
    /// What the spawner's census counts it as, if anything. Every spell bubble is
    /// FLOATING_SPELL_BOLT.
    virtual ELEMENT CountsAs() const { return ELEMENT::NONE; }
    /// Whether a wizard on a carpet dies of touching it.
    virtual bool IsDeadlyToTouch() const { return false; }
    /// Whether it is in GameController::fallingObjects.
    bool IsListed() const { return listed; }

    void OnCreated() override { SetupSpriteSortingOrder(); }
    /// Joins the game controller's list.
    void OnStarted() override;
    void OnDeactivated() override;
    void OnRemoved() override;

protected:
    /// Adds what `sign` covers, if it shows anything.
    static void AddArea(std::vector<Rect>& areas, const SpriteRenderer* sign);
    /// Where balloon `index` of a set starts, from its carrier.
    static Vec2 BalloonOffset(std::size_t index);
    /// Balloons have no step of their own: call this after each of ours.
    void UpdateBalloons();
    /// Leaves the list and the scene, and touches no balloon.
    void Remove();
    /// A hazard has reached the floor at `pos`.
    virtual void DeadlyObjectLanded(Vec2 pos);

    /// Killed when the object is switched off.
    Tween tween;

private:
    friend class GameController;

    Balloon& Attach(const Template& prefab, Vec2 offset, Vec2 balloonSpeed, Vec2 balloonGravity,
                    int ropeLength, const BALLOON_DEF& def, bool spawn);

    static inline int currentSpriteSortingOrder = 32000;
    bool listed = false;
};

/// A falling object that is not a knight.
class SpecialObject : public FallingObject {
public:
    static constexpr float SPAWN_DISTANCE_FROM_EDGE = 40;

    /// Set by the element factory, for the kinds that place and move themselves.
    float speedMultiplier = 1;
    LANE lane = LANE::NONE;
    /// Called by the element factory, for the kinds that carry one.
    virtual void SetSpell(SPELL) {}

    /// Removes an object that has crossed the screen and left it.
    void OnFrame() override;

protected:
    /// Some of the seven everyday runes, none twice.
    static std::vector<BALLOON_SHAPE> PickEverydayShapes(int count);
    /// From -1 to 1 and back, about once a second.
    static float Bobbing();
    /// 1 to cross from the left, -1 from the right: by its lane, or else at random.
    float PickHeading() const;
    /// Puts it beyond one edge, pulled towards the other.
    void StartCrossing(float y, float pull);
};

/// A special object under balloons.
class HangingObject : public SpecialObject {
public:
    void OnPhysicsStep() override;
};

/// Removes its object once it is far below the floor.
class DestroyOffscreenObjects : public Component {
public:
    float OFFSET_RELATIVE_TO_FLOOR = -200;

    void OnFrame() override;
};

}  // namespace rune
