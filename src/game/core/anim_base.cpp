/*
 * Plays flip-books by counting time down and writing the current sprite to the renderer. OnCreated
 * has the subclass register its animations, SetAnim points at one of them, and each frame DoUpdate
 * runs Animate and then OnPostAnimate, unless the game is paused or OnUpdate takes over. The
 * static helpers build or expand the entry lists that Register consumes.
 */
#include "game/core/anim_base.h"

#include <algorithm>
#include <stdexcept>

#include "level/run_state.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace rune {
namespace {

/// Keeps one very long frame from freezing the game.
constexpr int MOST_ADVANCES = 500;

const char* NameOf(ANIM_ID id) {
    // clang-format off
    constexpr const char* NAMES[]{
        "NONE", "POP", "SPAWN", "IDLE", "HIT", "OPEN", "CLOSE", "VANISH", "LIQUID", "BACK", "TOP",
        "FALLING", "LANDING", "RAGE", "FIRE", "FIRE2", "EXPLODE", "TURN_PAGE", "SWEAT", "ELECTRIFY",
        "CAST", "BURN", "FALLING_CHAINED", "RUNNING", "WAVING", "MOVING_LEFT", "MOVING_RIGHT",
        "BRAKING", "WOBBLE", "REVERSE", "FAST", "SLOW", "GENERIC", "DISAPPEAR", "DIE", "WIN",
        "BUBBLE1", "BUBBLE2", "BUBBLE3", "SHOOT", "SWING", "REVIVE", "EMPTY", "APPEAR", "TUTORIAL1",
        "TUTORIAL2", "SNAP"};
    // clang-format on
    static_assert(std::size(NAMES) == static_cast<int>(ANIM_ID::SNAP) + 2);
    // NONE is -1, so names sit one place after their id: POP, which is 0, reads NAMES[1].
    return NAMES[static_cast<int>(id) + 1];
}

}  // namespace

void AnimBase::OnCreated() {
    // Fetched first, because RegisterAnimations may already write a sprite, as GenericAnim does.
    sr = Get<SpriteRenderer>();
    RegisterAnimations();
}

void AnimBase::OnFrame() {
    if (!OnUpdate()) DoUpdate();
}

void AnimBase::Register(ANIM_ID animId, const Entries& entries, int fps, Playback playback) {
    animations[animId] = {animId, UnpackSprites(entries), fps, playback == LOOPED};
}

void AnimBase::SetAnim(ANIM_ID animId, bool) {
    const auto found = animations.find(animId);
    if (found == animations.end()) {
        throw std::out_of_range(
            fmt::format("{} has no animation {}", GetObject().name, NameOf(animId)));
    }
    // Points into the map, which is sound because a std::map does not move its elements when
    // others are added.
    currentAnim = &found->second;
    currentFrame = 0;
    currentFrameTime = fixedFrameTime = 1 / static_cast<float>(currentAnim->fps);
}

void AnimBase::SetAndStartAnim(ANIM_ID animId) {
    SetAnim(animId);
    animStopped = false;
}

int AnimBase::GetCurrentAnimFrameCount() const {
    return currentAnim ? static_cast<int>(currentAnim->sprites.size()) : 0;
}

const Sprite* AnimBase::GetAnimationSpriteAtIndexLooping(ANIM_ID animId, int frame) const {
    const auto& sprites = animations.at(animId).sprites;
    // The floor of 1 avoids a modulo by zero; an empty animation then throws from at() instead.
    return sprites.at(frame % std::max<std::size_t>(sprites.size(), 1));
}

void AnimBase::SetFirstAnimationSprite() {
    sr->sprite = GetAnimationSpriteAtIndexLooping(GetCurrentAnimId(), 0);
}

void AnimBase::DoUpdate() {
    if (RunState::gamePaused) return;
    Animate();
    OnPostAnimate(GetCurrentAnimId());
}

void AnimBase::Animate() {
    // Cleared before the early return, so JustReached cannot report an old step while the
    // animation is stopped.
    spriteChanged = false;
    const int count = GetCurrentAnimFrameCount();
    if (animStopped || count == 0) return;
    if (debugOn) Log("{}:{}/{}", NameOf(GetCurrentAnimId()), currentFrame, count);

    // The time scale counts twice on purpose: slow motion all but freezes the flip-books.
    currentFrameTime -= ignoreTimescale ? Time::UNSCALED_DELTA : Time::Delta() * Time::scale;
    // Pays off a long frame in several steps. At 10 fps a timer at 0.1 less 0.25 stands at -0.15,
    // so two steps bring it to 0.05. The frame number stops at `count`, so a looped animation that
    // overshoots restarts at frame 0.
    for (int i = 0; currentFrameTime < 0 && i < MOST_ADVANCES; ++i) {
        currentFrameTime += fixedFrameTime;
        if (currentFrame < count) ++currentFrame;
        spriteChanged = true;
    }
    if (!spriteChanged || currentFrame == ENDED) return;

    if (currentFrame >= count && !currentAnim->looped) {
        sr->sprite = currentAnim->sprites.back();
        // Set before the callback, which may select another animation; setting it afterwards would
        // overwrite that animation's frame 0. It also keeps the end from being announced twice.
        currentFrame = ENDED;
        return OnAnimationEnd(currentAnim->animId);
    }
    currentFrame %= count;
    sr->sprite = currentAnim->sprites[currentFrame];
}

void AnimBase::SetAnimOnObjectList(ANIM_ID animId, std::span<const Handle<AnimBase>> objs) {
    for (const auto& anim : objs) anim->SetAnim(animId);
}

// Steps the animations directly, without DoUpdate's pause check or the OnPostAnimate hook.
void AnimBase::AnimateObjectList(std::span<const Handle<AnimBase>> objs) {
    for (const auto& anim : objs) anim->Animate();
}

// Repeats each sprite for its frame count, so {3, a}, {2, b} becomes a a a b b. Zero or negative
// counts add nothing.
std::vector<const Sprite*> AnimBase::UnpackSprites(const Entries& packedAnim) {
    std::vector<const Sprite*> sprites;
    for (const auto& [frames, sprite] : packedAnim)
        sprites.insert(sprites.end(), std::max(frames, 0), sprite);
    return sprites;
}

// The entries hold pointers into the given sprites, which must outlive them.
AnimBase::Entries AnimBase::HelpersConvertSpriteList(std::span<const Sprite> helperSpritesToConvert,
                                                     int helperFrameRepeatCount) {
    Entries entries;
    for (const Sprite& sprite : helperSpritesToConvert)
        entries.push_back({helperFrameRepeatCount, &sprite});
    return entries;
}

AnimBase::Entries AnimBase::HelpersReverseSpriteList(Entries entries) {
    std::ranges::reverse(entries);
    return entries;
}

AnimBase::Entries AnimBase::HelpersUpdateSpriteFrameRepeatCount(Entries entries,
                                                                int helperFrameRepeatCount) {
    for (ANIM_ENTRY& entry : entries) entry.numberOfFrames = helperFrameRepeatCount;
    return entries;
}

// Shows the first sprite at once, so an animation that waits to be started is still visible.
void GenericAnim::RegisterAnimations() {
    Register(ANIM_ID::GENERIC, genericAnim, framerate, looping ? LOOPED : ONCE);
    SetAnim(ANIM_ID::GENERIC);
    SetFirstAnimationSprite();
    if (stopAnimationOnStart) StopCurrentAnim();
}

void GenericAnim::OnAnimationEnd(ANIM_ID) {
    if (destroyOnEnd) DestroyObject();
}

}  // namespace rune
