/*
 * Runs timed changes of values, one step a frame. The makers, such as Move or Value, lead to
 * Start, which puts a State in the running list; the returned Tween refers to it and sets it up.
 * Update adds the frame's time and calls Seek, which works out the cycle, and ShowCycle passes the
 * eased progress to the show function and the time on to a sequence's members. Killing and
 * finishing only mark a State, and Update removes the marked ones after its loop.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <optional>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/graphics/graphic.h"

namespace rune {

struct Tween::State final : Tracked {
    Handle<Object> owner;
    // Only compared by address, never read. Null for values, timers and sequences; a sequence is
    // matched through its members.
    const Tracked* target = nullptr;
    /// Takes the eased progress, 0 to 1.
    std::function<void(float)> show;
    std::function<void()> onUpdate, onComplete;
    std::vector<std::unique_ptr<State>> members;

    // Counts the delay too. Only Update advances it, so within a sequence it stands still and the
    // time comes from the parent.
    double elapsed = 0;
    float delay = 0;
    // The length of one cycle. Insert stretches that of a sequence.
    float duration = 0;
    /// In a sequence: where this member begins. For a sequence: where the last one appended does.
    float offset = 0, lastOffset = 0;
    int loops = 1;
    int cycle = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool ended = false;

    bool IsAlive() const { return !ended && owner; }
    bool Targets(const Tracked& wanted) const;
    void Seek(double time);
    void ShowCycle(double time);
    void Rewind();
};

namespace {

/// Lets a delay of n frames end on frame n despite the rounding of 1/60.
constexpr double ROUNDING = 1e-5;
/// How far down the list memory is asked for, since thousands of tweens do not fit the cache.
constexpr std::size_t LOOK_AHEAD = 8;

/// In order of creation. A null is one that has moved into a sequence.
std::vector<std::unique_ptr<Tween::State>> running;

}  // namespace

bool Tween::State::Targets(const Tracked& wanted) const {
    if (!IsAlive()) return false;
    return target == &wanted || std::ranges::any_of(members, [&](const auto& member) {
               return member->Targets(wanted);
           });
}

void Tween::State::Seek(double time) {
    time -= delay;
    if (time < -ROUNDING || !IsAlive()) return;

    const int cyclesDone = duration > 0 ? static_cast<int>((time + ROUNDING) / duration) : loops;
    const bool finished = loops != FOREVER && cyclesDone >= loops;
    const int cycleNow = finished ? loops - 1 : cyclesDone;
    // A long frame may pass several cycles. Each is played to its end, so that its members reach
    // their callbacks, and they are then made ready for the next.
    for (; cycle < cycleNow && !ended; ++cycle) {
        ShowCycle(duration);
        for (const auto& member : members) member->Rewind();
    }
    ShowCycle(finished ? duration : time - static_cast<double>(cycle) * duration);
    // A callback may have killed the tween meanwhile, hence the repeated tests of ended.
    if (onUpdate && !ended) onUpdate();
    if (!finished || ended) return;
    // Marked first, so that onComplete finds the tween no longer running.
    ended = true;
    if (onComplete) onComplete();
}

void Tween::State::ShowCycle(double time) {
    if (show && !ended) {
        const float progress = duration > 0 ? static_cast<float>(time / duration) : 1;
        // At a progress of 0.25, an odd Yoyo cycle shows the ease at 0.75.
        const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
        show(Eased(ease, backwards ? 1 - progress : progress));
    }
    for (std::size_t i = 0; i < members.size() && !ended; ++i) {
        // A member whose turn has not come gets a negative time and does nothing; one that has
        // ended ignores the call.
        members[i]->Seek(time - members[i]->offset);
    }
}

// Lets a member play again in the next cycle. The start value held by Change is kept, so each loop
// sets out from the same place.
void Tween::State::Rewind() {
    ended = false;
    cycle = 0;
    for (const auto& member : members) member->Rewind();
}

Tween::Tween(State& state) : state(state) {}

Tween Tween::Start(Object& owner, const Tracked* target, float seconds,
                   std::function<void(float)> show) {
    // The list holds pointers, so the State stays put when the list grows or Insert moves it into
    // a sequence.
    State& state = *running.emplace_back(std::make_unique<State>());
    state.owner = owner;
    state.target = target;
    state.duration = seconds > 0 ? seconds : 0;
    state.show = std::move(show);
    return Tween(state);
}

template <class T, class Get, class Set>
Tween Tween::Change(Object& owner, const Tracked& target, T to, float seconds, Get get, Set set) {
    // The start is read at the first step, not here, so an appended tween sets out from where the
    // one before it left the target. At t = 1 the end is set outright, free of rounding in Lerp.
    return Start(owner, &target, seconds, [=, from = std::optional<T>()](float t) mutable {
        if (!from) from = get();
        set(t == 1 ? to : Lerp(*from, to, t));
    });
}

Tween Tween::Move(Object& target, Vec2 to, float seconds) {
    return Change(
        target, target, to, seconds, [&] { return target.Position(); },
        [&](Vec2 position) { target.SetPosition(position); });
}

Tween Tween::MoveX(Object& target, float to, float seconds) {
    return Change(
        target, target, to, seconds, [&] { return target.Position().x; },
        [&](float x) {
            // The other coordinate is read afresh, so that MoveX and MoveY can run together.
            target.SetPosition({x, target.Position().y});
        });
}

Tween Tween::MoveY(Object& target, float to, float seconds) {
    return Change(
        target, target, to, seconds, [&] { return target.Position().y; },
        [&](float y) {
            target.SetPosition({target.Position().x, y});
        });
}

template <class T>
Tween Tween::ChangeField(Object& owner, const Tracked& target, T& field, T to, float seconds) {
    // Both functions keep a reference to the field, so it must live as long as the owner.
    return Change(
        owner, target, to, seconds, [&] { return field; }, [&](T value) { field = value; });
}

Tween Tween::LocalMove(Object& target, Vec2 to, float seconds) {
    return ChangeField(target, target, target.localPosition, to, seconds);
}

Tween Tween::LocalMoveX(Object& target, float to, float seconds) {
    return ChangeField(target, target, target.localPosition.x, to, seconds);
}

Tween Tween::LocalMoveY(Object& target, float to, float seconds) {
    return ChangeField(target, target, target.localPosition.y, to, seconds);
}

Tween Tween::Scale(Object& target, Vec2 to, float seconds) {
    return ChangeField(target, target, target.localScale, to, seconds);
}

Tween Tween::Scale(Object& target, float to, float seconds) {
    return Scale(target, Vec2(to), seconds);
}

Tween Tween::Rotate(Object& target, float toDegrees, float seconds) {
    return ChangeField(target, target, target.localRotation, toDegrees, seconds);
}

Tween Tween::Opacity(Object& target, float to, float seconds) {
    return ChangeField(target, target, target.opacity, to, seconds);
}

Tween Tween::Fade(Graphic& target, float to, float seconds) {
    return ChangeField(target, target, target.color.a, to, seconds);
}

Tween Tween::Tint(Graphic& target, Color to, float seconds) {
    return ChangeField(target, target, target.color, to, seconds);
}

Tween Tween::Shake(Object& target, float seconds, Vec2 strength, int vibrato, float randomness,
                   bool fadeOut) {
    // With vibrato 10 and 0.5 seconds this gives 5 jolts and a path of 6 points. The first and
    // last stay zero, so the shake ends where it began.
    const int jolts = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    std::vector<Vec2> path(jolts + 1, Vec2(0));
    float angle = Random::Range(0.f, 360.f);
    for (int i = 1; i < jolts; ++i) {
        // With 5 jolts, points 1 to 4 get 1, 0.8, 0.6 and 0.4 of the strength.
        const float fade = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(jolts) : 1;
        path[i] = Direction(angle) * strength * fade;
        angle += 180 + Random::Range(-randomness, randomness);
    }
    // Only differences are applied, so that shakes add up with each other and with other motion.
    auto show = [&target, path, jolts, applied = Vec2(0)](float t) mutable {
        const float along = t * static_cast<float>(jolts);
        // With 5 jolts, t = 0.5 makes along 2.5, halfway from point 2 to point 3. At t = 1 the
        // clamp holds the leg at 4, so that leg + 1 is still in the path.
        const int leg = std::clamp(static_cast<int>(along), 0, jolts - 1);
        const Vec2 offset = Lerp(path[leg], path[leg + 1], along - static_cast<float>(leg));
        target.localPosition += offset - applied;
        applied = offset;
    };
    // The default ease would crowd the jolts into the beginning.
    return Start(target, &target, seconds, show).SetEase(Ease::Linear);
}

Tween Tween::Value(Object& owner, float from, float to, float seconds,
                   std::function<void(float)> set) {
    return Start(owner, nullptr, seconds, [from, to, set = std::move(set)](float t) {
        set(t == 1 ? to : Lerp(from, to, t));
    });
}

Tween Tween::After(Object& owner, float seconds, std::function<void()> call) {
    return Start(owner, nullptr, seconds, {}).OnComplete(std::move(call));
}

Tween Tween::Sequence(Object& owner) {
    return Start(owner, nullptr, 0, {});
}

Tween Tween::SetEase(Ease ease) {
    if (state) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    if (state) state->delay = seconds;
    return *this;
}

Tween Tween::Unscaled() {
    if (state) state->unscaled = true;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    if (!state) return *this;
    // A negative count repeats without end, and 0 counts as 1.
    state->loops = count < 0 ? FOREVER : std::max(count, 1);
    state->loopType = type;
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> call) {
    if (state) state->onUpdate = std::move(call);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) {
    if (state) state->onComplete = std::move(call);
    return *this;
}

// Moves a tween from the running list into this sequence. Its delay, loops and duration are read
// here, so they must be set before. After a first member of 0.5 seconds, a joined one with delay
// 0.2 and duration 0.4 shares offset 0 and stretches the sequence to 0.6, where the next Append
// begins.
Tween Tween::Insert(Tween member, bool alongsideLast) {
    // Searched from the back, where the newest tweens are. The emptied slot stays as a null until
    // Update clears it, since a callback may add members while Update walks the list.
    const auto slot = std::find_if(running.rbegin(), running.rend(), [&](const auto& tween) {
        return tween.get() == member.state.Get();
    });
    if (!state || !member.state || slot == running.rend()) return *this;

    State& added = *state->members.emplace_back(std::move(*slot));
    if (!alongsideLast) state->lastOffset = state->duration;
    added.offset = state->lastOffset;
    // The length needs a finite count, so anything below one loop plays once.
    added.loops = std::max(added.loops, 1);
    const float length = added.delay + added.duration * static_cast<float>(added.loops);
    state->duration = std::max(state->duration, added.offset + length);
    return *this;
}

Tween Tween::Append(Tween next) {
    return Insert(next, false);
}

Tween Tween::Join(Tween other) {
    return Insert(other, true);
}

Tween Tween::AppendInterval(float seconds) {
    // The owner is needed to make the interval, so nothing is added once the sequence has ended or
    // lost it.
    return IsRunning() ? Append(After(*state->owner, seconds, {})) : *this;
}

Tween Tween::AppendCallback(std::function<void()> call) {
    return IsRunning() ? Append(After(*state->owner, 0, std::move(call))) : *this;
}

bool Tween::IsRunning() const {
    return state && state->IsAlive();
}

void Tween::Kill() {
    // Leaves the State in the list, which makes this usable from callbacks. onComplete is not
    // called.
    if (state) state->ended = true;
}

bool Tween::IsTweening(const Tracked& target) {
    return std::ranges::any_of(running,
                               [&](const auto& tween) { return tween && tween->Targets(target); });
}

void Tween::KillAll(const Tracked& target) {
    for (const auto& tween : running) {
        // One matching member ends the whole sequence.
        if (tween && tween->Targets(target)) tween->ended = true;
    }
}

void Tween::Reserve(int count) {
    running.reserve(count);
}

int Tween::Count() {
    return static_cast<int>(std::ranges::count_if(
        running, [](const auto& tween) { return tween && tween->IsAlive(); }));
}

void Tween::Update() {
    // What the callbacks start waits for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (i + LOOK_AHEAD < count) __builtin_prefetch(running[i + LOOK_AHEAD].get());
        // Looked up by index at each step, because a callback may grow the list and move its
        // storage.
        State* tween = running[i].get();
        if (!tween) continue;
        const float delta = tween->unscaled ? Time::UNSCALED_DELTA : Time::Delta();
        // While time stands still nothing is stepped, so even a tween of no length waits.
        if (delta == 0) continue;
        tween->elapsed += delta;
        tween->Seek(tween->elapsed);
    }
    std::erase_if(running, [](const auto& tween) { return !tween || !tween->IsAlive(); });
}

// Drops the tweens at once, without calling onComplete. Unlike Kill it empties the list itself, so
// it belongs outside the callbacks of Update.
void Tween::Clear() {
    running.clear();
}

}  // namespace rune
