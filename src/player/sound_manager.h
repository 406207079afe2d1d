#pragma once

#include <array>
#include <map>
#include <optional>

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"

namespace rune {

/// Plays the effects by name and the music, as far as the player's settings allow.
/// The names are those of the recipes in assets/sound; any other throws std::out_of_range.
class SoundManager : public Component {
public:
    enum class MUSIC { MAIN };

    static constexpr int MAX_SOUNDS = 7;
    static constexpr float SOUND_VOLUME = 0.4f;
    static constexpr float MUSIC_VOLUME = 0.25f;
    static constexpr int REPEAT_GAP_FRAMES = 8;

    static inline Handle<SoundManager> instance;

    /// 1 for on, 0 for off. The settings' buttons write these, and store the choice themselves.
    int m_MusicEnabled = 1;
    int m_SfxEnabled = 1;

    /// Makes the manager on first use; it outlives every scene.
    static SoundManager& GetInstance();

    void OnCreated() override;
    void OnFrame() override;

    /// Plays one of the name's clips, unless that very clip was the last to start, fewer than
    /// `minimumSoundGap` frames ago. With every source busy, the oldest effect is cut off.
    void PlaySound(std::string_view clipName, float v = SOUND_VOLUME, bool loop = false,
                   int minimumSoundGap = REPEAT_GAP_FRAMES, bool stopSameSound = false);
    void StopSound(std::string_view clipName);

    /// Whether it started the track. One that is already playing only takes the new volume.
    bool PlayMusic(MUSIC music, float v = MUSIC_VOLUME, float startTime = 0, bool loop = true);
    bool PlayMusic(std::string_view musicName, float v, float startTime, bool loop);
    void StopMusic();
    /// Moves the volume to `target` by `changeValue` a frame. False when no music is playing.
    bool FadeOutMusic(float target, float changeValue);

    void RefreshSettings();

    const AudioSource& EffectSource(int index) const { return m_AudioSources.at(index); }
    const AudioSource& MusicSource() const { return *m_MusicAudioSource; }

private:
    using ClipsByName = std::map<std::string, std::vector<AudioClip>, std::less<>>;

    static ClipsByName ListClips(std::string_view folder);
    static const std::vector<AudioClip>& ClipsOf(const ClipsByName& list, std::string_view name);
    void AdvanceFade();

    ClipsByName m_Sounds;
    std::vector<AudioSource> m_AudioSources;
    int m_IndexSound = 0;
    AudioClip m_LastSoundPlayed;
    int m_LastSoundTimer = 0;
    /// Apart from the game's stream, so that a run plays out the same with the sound on or off.
    RandomStream clipChoice{1};

    /// The names of the tracks, in the order of MUSIC.
    static constexpr std::array<std::string_view, 1> m_MusicIds{"main"};
    ClipsByName m_Musics;
    std::optional<AudioSource> m_MusicAudioSource;
    float m_MusicTargetVolume = 1;
    float m_MusicVolumeChangeValue = 0;
    bool m_MusicFadingOut = false;
    bool m_MusicIsPlaying = false;
};

/// Plays an effect at the usual volume.
inline void PlaySound(std::string_view name) {
    SoundManager::GetInstance().PlaySound(name);
}

}  // namespace rune
