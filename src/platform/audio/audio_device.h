#pragma once

#include <memory>

namespace rune {

struct AudioClip;

/// The loudspeaker, open for as long as this lives. Where there is none, or none was made, every
/// AudioSource is silent. One at a time.
class AudioDevice {
public:
    /// Voices 0 to EFFECT_VOICES - 1 play decoded clips.
    static constexpr int EFFECT_VOICES = 16;
    /// The one voice that decodes as it plays.
    static constexpr int STREAM_VOICE = EFFECT_VOICES;

    AudioDevice();
    ~AudioDevice();

    /// The open device, or null.
    static AudioDevice* Current();

    /// Holds everything where it is, as while the window is minimised.
    void SetPaused(bool paused);

    /// Decodes a few more effects, and says whether any are left. Called once a frame, it has them
    /// all ready before the title shows, and start-up waits for none. Throws ResourceError.
    bool DecodeAhead();

    /// Cuts off whatever the voice was playing. Only the stream can start partway, `startTime`
    /// seconds in. Throws ResourceError.
    void Play(int voice, const AudioClip& clip, bool loop, float startTime);
    void Stop(int voice);
    /// From 0 to 1.
    void SetVolume(int voice, float volume);

private:
    struct Mixer;

    std::unique_ptr<Mixer> mixer;  ///< Null when no device could be opened.
};

}  // namespace rune
