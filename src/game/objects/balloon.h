#pragma once

#include <array>

#include "game/core/anim_base.h"
#include "game/core/physics_entity.h"
#include "level/balloon_def.h"
#include "recognition/shape.h"

namespace rune {

class BalloonAnim;
class FallingObject;
class LineRenderer;
class ParticleSystem;

/// A balloon with a rune, on a springy rope above its carrier.
class Balloon : public PhysicsEntity {
public:
    using BALLOON_SHAPE = rune::BALLOON_SHAPE;
    using BALLOON_TYPE = rune::BALLOON_TYPE;

    // From the template.
    bool debug = false;
    Handle<ParticleSystem> particleSystemObject;
    Handle<Object> torchlightIndicator;
    /// Its rune alone, drawn over a tinted face so that the rune stays white.
    Handle<SpriteRenderer> runeOverlay;
    Handle<Object> leftSpike, rightSpike;
    Handle<Object> leftTopSpike, leftBottomSpike, rightTopSpike, rightBottomSpike;

    // From its definition.
    BALLOON_TYPE type = BALLOON_TYPE::NORMAL;
    BALLOON_SHAPE shape = BALLOON_SHAPE::NONE;
    bool spikedHoriz = false, spikedDiag = false, timed = false;
    bool indestructible = false, blank = false, inflatable = false;

    Handle<FallingObject> attachedToObject;
    float ropeLength = 0;
    bool balloonPopped = false;
    bool balloonHidden = false;

    static Color ColorOf(BALLOON_SHAPE shape);

    /// With `spawn` it inflates instead of just being there.
    virtual void Init(FallingObject& carrier, Vec2 startSpeed, Vec2 startGravity, float rope,
                      const BALLOON_DEF& def, bool spawn);
    /// The type takes effect when it has inflated.
    void SpawnBalloon(BALLOON_SHAPE newShape, BALLOON_TYPE newType);
    void SetBalloonShapeAndSetSprite(BALLOON_SHAPE newShape);
    void SetBalloonType(BALLOON_TYPE newType) { type = newType; }
    void SetBalloonShape(BALLOON_SHAPE newShape) { shape = newShape; }
    void SetSortingOrder(int order) { sr->order = order; }
    /// A floatier spring, so that a big bunch spreads out.
    void SetUpKingBalloon();

    /// The shape that would pop it if drawn now, or NONE.
    virtual BALLOON_SHAPE PoppableShape() const;
    virtual bool TryToPopBalloon(BALLOON_SHAPE drawn);
    virtual void PopBalloon(bool destroyIndestructible, bool releaseSpikes);
    void DestroyBalloon();
    virtual void UpdateRope();

    /// A plain balloon with the same state, which has not had Init.
    virtual Balloon& Copy() const;
    virtual Balloon& CopyAndAttach() const;

    void OnCreated() override;
    /// Its carrier steps it instead.
    void OnPhysicsStep() override {}
    void Simulate(float dt) override;
    void OnFrame() override;

protected:
    void ReleaseSpikes();
    void SpawnExlodeBullets();
    /// Whether its face can be seen and read.
    bool IsShowingFace() const;

    Handle<SpriteRenderer> sr;
    Handle<LineRenderer> lr;
    Handle<BalloonAnim> animController;
    const Sprite* originalSprite = nullptr;

private:
    BALLOON_DEF Definition() const;
    void Adopt(FallingObject* carrier, float rope, const BALLOON_DEF& def);
    std::vector<Object*> WantedSpikes() const;
    void ShowRuneOverTint();

    float upForce = 0.1f;
    float damping = 0.1f;
    Vec2 stiffness{50, 100};
    unsigned frameCounter = 0;
};

/// The larger balloon of the complicated runes.
class BigBalloon : public Balloon {};

/// Inflates and bursts a balloon. The sprites are white, and take the rune's colour.
class BalloonAnim : public AnimBase {
public:
    Entries popAnim, spawnAnim, explodeAnim;
    BALLOON_SHAPE shapeToSpawn = BALLOON_SHAPE::NONE;
    BALLOON_TYPE typeToSpawn = BALLOON_TYPE::NORMAL;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID animationId) override;
};

/// A burst with no balloon.
class BalloonPopAnim : public OneShotAnim {};

/// Flies straight on, once released, until it is well off the screen.
class BalloonShrapnel : public Component {
public:
    Vec2 velocityVector{0};
    bool flying = false;

    void Release() { flying = true; }
    void OnFrame() override;

protected:
    static constexpr float REACH = 5;

    virtual void Strike() = 0;
};

/// A spike off a spiked balloon. It pops all that it passes through.
class BalloonSpike : public BalloonShrapnel {
    void Strike() override;
};

/// A fireball of the exploding-balloons spell. It is spent on the first balloon.
class ExplodeBullet : public BalloonShrapnel {
public:
    enum class DIRECTION { TOPRIGHT, TOPLEFT, BOTTOMLEFT, BOTTOMRIGHT };

    /// Its sprite points to the bottom left.
    void Shoot(DIRECTION dir);

private:
    void Strike() override;
};

}  // namespace rune
