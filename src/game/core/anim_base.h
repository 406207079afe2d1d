#pragma once

#include <map>

#include "platform/graphics/sprite_renderer.h"

namespace rune {

/// The names of flip-book animations. The same name means something else to each kind of object.
enum class ANIM_ID {
    // clang-format off
    NONE = -1, POP, SPAWN, IDLE, HIT, OPEN, CLOSE, VANISH, LIQUID, BACK, TOP, FALLING, LANDING, RAGE,
    FIRE, FIRE2, EXPLODE, TURN_PAGE, SWEAT, ELECTRIFY, CAST, BURN, FALLING_CHAINED, RUNNING, WAVING,
    MOVING_LEFT, MOVING_RIGHT, BRAKING, WOBBLE, REVERSE, FAST, SLOW, GENERIC, DISAPPEAR, DIE, WIN,
    BUBBLE1, BUBBLE2, BUBBLE3, SHOOT, SWING, REVIVE, EMPTY, APPEAR, TUTORIAL1, TUTORIAL2, SNAP,
    // clang-format on
};

/// A flip-book on its object's sprite renderer. A subclass registers its animations once and then
/// switches between them.
class AnimBase : public Component {
public:
    /// A sprite, held for so many frames.
    struct ANIM_ENTRY {
        int numberOfFrames;
        const Sprite* sprite;
    };
    using Entries = std::vector<ANIM_ENTRY>;

    struct ANIMATION_DATA {
        ANIM_ID animId = ANIM_ID::NONE;
        std::vector<const Sprite*> sprites;
        int fps = 1;
        bool looped = false;
    };

    /// The current frame of an animation that has played to its end.
    static constexpr int ENDED = 123456;

    bool ignoreTimescale = false;
    bool debugOn = false;

    /// Starts counting from frame 0, but leaves the sprite and the stop switch as they are. Throws
    /// for an animation that was not registered.
    virtual void SetAnim(ANIM_ID animId, bool setControlledElements = true);
    void SetAndStartAnim(ANIM_ID animId);
    void StartCurrentAnim() { animStopped = false; }
    void StopCurrentAnim() { animStopped = true; }
    bool IsAnimRunning() const { return !animStopped; }

    ANIM_ID GetCurrentAnimId() const { return currentAnim ? currentAnim->animId : ANIM_ID::NONE; }
    int GetCurrentFrame() const { return currentFrame; }
    int GetCurrentAnimFrameCount() const;
    const Sprite* GetAnimationSpriteAtIndexLooping(ANIM_ID animId, int frame) const;

    void SetFirstAnimationSprite();
    void SetSpriteColor(Color color) { sr->color = color; }
    void SetAnimLayer(std::string_view layerName) { sr->SetLayer(layerName); }

    void DoUpdate();
    void Animate();

    static void SetAnimOnObjectList(ANIM_ID animId, std::span<const Handle<AnimBase>> objs);
    static void AnimateObjectList(std::span<const Handle<AnimBase>> objs);
    static std::vector<const Sprite*> UnpackSprites(const Entries& packedAnim);

    /// For writing templates: entries from sprites, backwards, or held for another time.
    static Entries HelpersConvertSpriteList(std::span<const Sprite> helperSpritesToConvert,
                                            int helperFrameRepeatCount);
    static Entries HelpersReverseSpriteList(Entries entries);
    static Entries HelpersUpdateSpriteFrameRepeatCount(Entries entries, int helperFrameRepeatCount);

    void OnCreated() override;
    void OnFrame() override;

protected:
    enum Playback { ONCE, LOOPED };

    void Register(ANIM_ID animId, const Entries& entries, int fps, Playback playback);
    /// Whether the last step brought the animation on to `frame`.
    bool JustReached(int frame) const { return spriteChanged && currentFrame == frame; }

    /// Registers the animations, and selects the first or stops.
    virtual void RegisterAnimations() = 0;
    virtual void OnAnimationEnd(ANIM_ID /*animationId*/) {}
    /// Before each step. True skips the step.
    virtual bool OnUpdate() { return false; }
    virtual void OnPostAnimate(ANIM_ID /*animationId*/) {}

    Handle<SpriteRenderer> sr;
    bool spriteChanged = false;

private:
    std::map<ANIM_ID, ANIMATION_DATA> animations;
    const ANIMATION_DATA* currentAnim = nullptr;
    int currentFrame = 0;
    /// Seconds until the next frame, and between two.
    float currentFrameTime = 0, fixedFrameTime = 0;
    bool animStopped = false;
};

/// One animation, which may loop, wait to be started, or take its object with it when it ends.
class GenericAnim : public AnimBase {
public:
    Entries genericAnim;
    int framerate = 60;
    bool looping = false;
    bool destroyOnEnd = false;
    bool stopAnimationOnStart = false;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID animationId) override;
};

/// An effect that plays once at 60 frames a second and is gone.
class OneShotAnim : public GenericAnim {
public:
    OneShotAnim() { destroyOnEnd = true; }
};

/// A decoration that loops at 60 frames a second.
class LoopingAnim : public GenericAnim {
public:
    LoopingAnim() { looping = true; }
};

}  // namespace rune
