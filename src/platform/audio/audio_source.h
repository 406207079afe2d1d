#pragma once

#include "platform/audio/audio_clip.h"

namespace rune {

/// Plays one clip at a time, on a voice of the AudioDevice that is its own while it lives.
/// It keeps the same state whether or not there is a device.
class AudioSource {
public:
    enum class Kind { EFFECT, STREAM };

    /// Throws std::logic_error when every voice of that kind is taken.
    explicit AudioSource(Kind kind = Kind::EFFECT);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    /// Cuts off what it was playing. `startTime`, in seconds, is for a stream.
    void Play(const AudioClip& newClip, bool loop = false, float startTime = 0);
    /// Also forgets the clip.
    void Stop();
    /// From 0 to 1.
    void SetVolume(float newVolume);

    float Volume() const { return volume; }
    /// The last one played, even when it has ended; empty after Stop.
    const AudioClip& Clip() const { return clip; }

private:
    int voice;
    float volume = 1;
    AudioClip clip;
};

}  // namespace rune
