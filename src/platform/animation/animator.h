#pragma once

#include <deque>

#include "platform/core/color.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace rune {

class Graphic;

/// A value at a time, and the ease that leads up to it from the key before.
template <class T>
struct Key {
    float time;
    T value;
    Ease ease = Ease::InOutQuad;
};

/// Keyed changes and timed events: one state of an Animator. Tracks hold their end values.
class Clip {
public:
    Clip(std::string_view name, float length) : name(name), length(length) {}

    /// The local, or anchored, position.
    Clip& Move(Object& target, std::vector<Key<Vec2>> keys);
    Clip& Scale(Object& target, std::vector<Key<float>> keys);
    Clip& Stretch(Object& target, std::vector<Key<Vec2>> keys);
    Clip& Rotate(Object& target, std::vector<Key<float>> keys);
    Clip& Opacity(Object& target, std::vector<Key<float>> keys);
    Clip& Tint(Graphic& target, std::vector<Key<Color>> keys);
    /// Any other number.
    Clip& Drive(std::function<void(float)> set, std::vector<Key<float>> keys);

    /// Events fire in order of time, and in the order added at the same time.
    Clip& Event(float time, std::function<void()> call);
    Clip& SetActive(float time, Object& target, bool on);

    Clip& Loop();
    /// The clip that follows this one. Without one the last pose stays.
    Clip& Then(std::string_view clip);
    /// While this clip plays, `trigger` leads to `clip`; with `atEnd`, once this one has finished.
    Clip& On(std::string_view trigger, std::string_view clip, bool atEnd = false);

private:
    friend class Animator;

    struct TimedCall {
        float time;
        std::function<void()> call;
    };
    struct Exit {
        std::string trigger, clip;
        bool atEnd;
    };

    template <class Target, class T, class Set>
    Clip& AddTrack(Target& target, std::vector<Key<T>> keys, Set set);

    std::string name, next;
    float length;
    bool looped = false;
    std::vector<std::function<void(float)>> tracks;
    std::vector<TimedCall> events;
    std::vector<Exit> exits;
};

/// A state machine of clips.
///
///     animator.AddClip("Flash", 0.3f).Opacity(glare, {{0, 1}, {0.3f, 0}});
///     animator.SetTrigger("Flash");
class Animator : public Component {
public:
    /// Most animators belong to the interface, which goes on while the game is stopped.
    bool unscaled = true;
    /// Plays each time the animator is switched on. None if empty.
    std::string defaultClip;

    Clip& AddClip(std::string_view name, float seconds);
    /// A trigger that no clip lists with On plays the clip of the same name, from any state.
    /// Triggers wait until they can be taken, even while the animator is switched off.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    /// Starts a clip and shows its first pose now. Throws if there is none of that name.
    void Play(std::string_view clip);
    /// Leaves everything as it stands and forgets the waiting triggers.
    void StopPlayback();

    /// Empty when there is none.
    std::string_view CurrentClip() const;
    /// False once a clip has come to rest on its last pose.
    bool IsPlaying() const { return current && !finished; }

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrameEnd() override;

private:
    const Clip& FindClip(std::string_view name) const;
    bool IsListed(std::string_view trigger) const;
    bool TakeTrigger(const std::string& trigger);
    void Advance(float seconds);
    void Pose() const;

    std::deque<Clip> clips;
    std::vector<std::string> triggers;
    const Clip* current = nullptr;
    float time = 0;
    std::size_t nextEvent = 0;
    bool finished = false;
};

}  // namespace rune
