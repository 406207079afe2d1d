/*
 * Plays clips made of keyed tracks and timed calls, and switches between them by triggers. At the
 * end of a frame the waiting triggers are tried first; then the current clip's time moves on, its
 * tracks set their targets, and the events that have come due are called. At its end a clip loops,
 * hands over to the next one or stays finished. Callbacks may start another clip, so the step
 * forward checks after each event whether its clip is still the one playing.
 */
#include "platform/animation/animator.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/time.h"
#include "platform/graphics/graphic.h"

namespace rune {
namespace {

// Seconds of slack for summed frame times, so that an event or a clip's end is not put off by a
// frame over a rounding error.
constexpr float ROUNDING = 1e-4f;

// Needs at least one key, with times in ascending order. The first value holds before the first
// key and the last one after the end. Between keys the easing of the later one applies: from 0 at
// 0 s to 10 at 2 s, a time of 0.5 gives a ratio of 0.25. Two keys at the same time make a jump,
// and the strict comparison keeps them from being divided by zero.
template <class T>
T Sample(const std::vector<Key<T>>& keys, float time) {
    const auto to = std::ranges::find_if(keys, [&](const auto& key) { return time < key.time; });
    if (to == keys.begin()) return to->value;
    const auto from = to - 1;
    if (to == keys.end()) return from->value;
    return Lerp(from->value, to->value,
                Eased(to->ease, (time - from->time) / (to->time - from->time)));
}

}  // namespace

template <class Target, class T, class Set>
Clip& Clip::AddTrack(Target& target, std::vector<Key<T>> keys, Set set) {
    // The handle is tested on each call, so a track whose target is gone is skipped.
    tracks.emplace_back([handle = Handle<Target>(target), keys = std::move(keys), set](float time) {
        if (handle) set(*handle, Sample(keys, time));
    });
    return *this;
}

Clip& Clip::Move(Object& target, std::vector<Key<Vec2>> keys) {
    return AddTrack(target, std::move(keys), [](Object& o, Vec2 v) { o.localPosition = v; });
}

Clip& Clip::Scale(Object& target, std::vector<Key<float>> keys) {
    return AddTrack(target, std::move(keys), [](Object& o, float v) { o.localScale = Vec2(v); });
}

Clip& Clip::Stretch(Object& target, std::vector<Key<Vec2>> keys) {
    return AddTrack(target, std::move(keys), [](Object& o, Vec2 v) { o.localScale = v; });
}

Clip& Clip::Rotate(Object& target, std::vector<Key<float>> keys) {
    return AddTrack(target, std::move(keys), [](Object& o, float v) { o.localRotation = v; });
}

Clip& Clip::Opacity(Object& target, std::vector<Key<float>> keys) {
    return AddTrack(target, std::move(keys), [](Object& o, float v) { o.opacity = v; });
}

Clip& Clip::Tint(Graphic& target, std::vector<Key<Color>> keys) {
    return AddTrack(target, std::move(keys), [](Graphic& g, Color v) { g.color = v; });
}

Clip& Clip::Drive(std::function<void(float)> set, std::vector<Key<float>> keys) {
    tracks.emplace_back(
        [set = std::move(set), keys = std::move(keys)](float time) { set(Sample(keys, time)); });
    return *this;
}

Clip& Clip::Event(float time, std::function<void()> call) {
    // Keeps events sorted by time, which Advance relies on to stop at the first one not yet due.
    // Events with equal times run in the order they were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedCall::time),
                  {time, std::move(call)});
    return *this;
}

Clip& Clip::SetActive(float time, Object& target, bool on) {
    return Event(time, [handle = Handle<Object>(target), on] {
        if (handle) handle->SetActive(on);
    });
}

Clip& Clip::Loop() {
    looped = true;
    return *this;
}

Clip& Clip::Then(std::string_view clip) {
    next = clip;
    return *this;
}

Clip& Clip::On(std::string_view trigger, std::string_view clip, bool atEnd) {
    exits.push_back({std::string(trigger), std::string(clip), atEnd});
    return *this;
}

Clip& Animator::AddClip(std::string_view name, float seconds) {
    return clips.emplace_back(name, seconds);
}

// A trigger is either listed in some clip's exits or is itself the name of a clip. Removing it
// first means it waits once, at the back of the queue.
void Animator::SetTrigger(std::string_view trigger) {
    if (!IsListed(trigger)) FindClip(trigger);  // A misspelt name fails here, at its caller.
    ResetTrigger(trigger);
    triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(triggers, trigger);
}

// Shows the first pose at once, but events at time 0 wait for the next Advance.
void Animator::Play(std::string_view clip) {
    current = &FindClip(clip);
    time = 0;
    nextEvent = 0;
    finished = false;
    Pose();
}

void Animator::StopPlayback() {
    current = nullptr;
    triggers.clear();
}

std::string_view Animator::CurrentClip() const {
    return current ? std::string_view(current->name) : std::string_view();
}

void Animator::OnActivated() {
    if (!current && !defaultClip.empty()) Play(defaultClip);
}

// Waiting triggers survive this, unlike in StopPlayback. Clearing the clip makes OnActivated start
// again from the default one.
void Animator::OnDeactivated() {
    current = nullptr;
}

void Animator::OnFrameEnd() {
    // Triggers are tried in the order they were set, and those that cannot be taken yet stay for
    // later frames.
    std::erase_if(triggers, [this](const std::string& trigger) { return TakeTrigger(trigger); });
    if (IsPlaying()) Advance(unscaled ? Time::UNSCALED_DELTA : Time::Delta());
}

const Clip& Animator::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    if (found == clips.end()) {
        throw std::logic_error(GetObject().name + " has no clip called " + std::string(name));
    }
    return *found;
}

bool Animator::IsListed(std::string_view trigger) const {
    return std::ranges::any_of(clips, [&](const Clip& clip) {
        return std::ranges::find(clip.exits, trigger, &Clip::Exit::trigger) != clip.exits.end();
    });
}

// A name that no clip lists plays directly, whatever is current. A listed one waits until the
// current clip has an exit for it, and for an atEnd exit until that clip has finished, which a
// looping clip or one with a successor does not do.
bool Animator::TakeTrigger(const std::string& trigger) {
    if (!IsListed(trigger)) {
        Play(trigger);
        return true;
    }
    if (!current) return false;
    const auto exit = std::ranges::find(current->exits, trigger, &Clip::Exit::trigger);
    if (exit == current->exits.end() || (exit->atEnd && !finished)) return false;
    Play(exit->clip);
    return true;
}

void Animator::Advance(float seconds) {
    const Clip& clip = *current;
    const float now = time += seconds;
    Pose();
    while (nextEvent < clip.events.size() && clip.events[nextEvent].time <= now + ROUNDING) {
        // The index moves on before the call, because the callback may run Play, which sets it to
        // 0.
        clip.events[nextEvent++].call();
        // Comparing the time as well catches a callback that restarted the same clip.
        if (current != &clip || time != now) return;  // The event has played something else.
    }
    if (now + ROUNDING < clip.length) return;

    if (clip.looped) {
        // Carries the overshoot into the next round: at 1.02 s in a clip of 1 s, time becomes
        // 0.02. The max covers an end reached slightly early within ROUNDING.
        time = std::max(0.f, now - clip.length);
        nextEvent = 0;
    } else if (!clip.next.empty()) {
        Play(clip.next);
    } else {
        finished = true;
    }
}

void Animator::Pose() const {
    // Near or past the end the exact length is used, so a clip comes to rest on its final keys.
    const float at = time + ROUNDING < current->length ? time : current->length;
    for (const auto& track : current->tracks) track(at);
}

}  // namespace rune
