#pragma once

#include "platform/core/color.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace rune {

class Graphic;

enum class LoopType { Restart, Yoyo };

/// A change over time, a delayed call, or a sequence of them.
///
///     Tween::MoveY(*this, 40, 0.25f).SetEase(Ease::OutCubic).OnComplete([this] { Landed(); });
///
/// It starts by itself, eases out-quad on scaled time unless told otherwise, takes its starting
/// value when its turn comes, and dies with its owner (the object that it moves, unless one is
/// named), so a callback may capture the owner's `this`. A Tween is only a reference to the running
/// thing: once that has ended, every call on it does nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;

    /// To a position in the world.
    static Tween Move(Object& target, Vec2 to, float seconds);
    static Tween MoveX(Object& target, float to, float seconds);
    static Tween MoveY(Object& target, float to, float seconds);
    /// To a local, or anchored, position.
    static Tween LocalMove(Object& target, Vec2 to, float seconds);
    static Tween LocalMoveX(Object& target, float to, float seconds);
    static Tween LocalMoveY(Object& target, float to, float seconds);
    static Tween Scale(Object& target, Vec2 to, float seconds);
    static Tween Scale(Object& target, float to, float seconds);
    static Tween Rotate(Object& target, float toDegrees, float seconds);
    /// The object's opacity, which takes its children along.
    static Tween Opacity(Object& target, float to, float seconds);
    /// The alpha of one graphic's colour.
    static Tween Fade(Graphic& target, float to, float seconds);
    static Tween Tint(Graphic& target, Color to, float seconds);
    /// Jolts `vibrato` times a second, each time roughly back the way it came, give or take
    /// `randomness` degrees. Ends where it would have been without the shake.
    static Tween Shake(Object& target, float seconds, Vec2 strength, int vibrato = 10,
                       float randomness = 90, bool fadeOut = true);
    static Tween Value(Object& owner, float from, float to, float seconds,
                       std::function<void(float)> set);
    static Tween After(Object& owner, float seconds, std::function<void()> call);
    /// Empty, to be filled with Append and Join. Its clock is also its members'.
    static Tween Sequence(Object& owner);

    Tween SetEase(Ease ease);
    Tween SetDelay(float seconds);
    /// Runs on real time, whatever the time scale.
    Tween Unscaled();
    /// Plays `count` times in all. A sequence always restarts.
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    Tween OnUpdate(std::function<void()> call);
    Tween OnComplete(std::function<void()> call);

    /// Plays `next` when all that is in the sequence so far has ended.
    Tween Append(Tween next);
    /// Plays `other` alongside the last one appended.
    Tween Join(Tween other);
    Tween AppendInterval(float seconds);
    Tween AppendCallback(std::function<void()> call);

    bool IsRunning() const;
    /// Stops where it is, without completing.
    void Kill();

    /// Whether anything moves, turns, scales or fades `target` (an object or a graphic), or is
    /// waiting to. Delayed calls have no target.
    static bool IsTweening(const Tracked& target);
    /// Kills those, with any sequence that they are in.
    static void KillAll(const Tracked& target);

    static void Reserve(int count);
    static int Count();
    /// Advances everything by one frame.
    static void Update();
    static void Clear();

    struct State;

private:
    explicit Tween(State& state);
    static Tween Start(Object& owner, const Tracked* target, float seconds,
                       std::function<void(float)> show);
    template <class T, class Get, class Set>
    static Tween Change(Object& owner, const Tracked& target, T to, float seconds, Get get,
                        Set set);
    template <class T>
    static Tween ChangeField(Object& owner, const Tracked& target, T& field, T to, float seconds);
    Tween Insert(Tween member, bool alongsideLast);

    Handle<State> state;
};

}  // namespace rune
