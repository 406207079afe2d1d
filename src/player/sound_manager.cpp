/*
 * Plays effects through a ring of sources and music through one streaming source, all owned by a
 * single component that outlives scenes. OnCreated reads the settings, groups the clips by name
 * and creates the sources, so playback depends on it. OnFrame then ages the repeat gap and
 * advances a running fade. The music flags, not the source, record whether a track counts as
 * playing.
 */
#include "player/sound_manager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/audio_device.h"
#include "platform/scene/scene.h"
#include "platform/storage/store.h"

namespace rune {

SoundManager& SoundManager::GetInstance() {
    if (!instance) {
        Instantiate([](Object& object) {
            object.name = "SOUND_MANAGER";
            object.Add<SoundManager>();
        });
    }
    return *instance;
}

void SoundManager::OnCreated() {
    // A second manager destroys its own object and returns before replacing the shared pointer, so
    // the first stays in charge.
    if (instance) {
        DestroyObject();
        return;
    }
    RefreshSettings();
    m_Musics = ListClips(MUSIC_FOLDER);
    m_Sounds = ListClips(EFFECTS_FOLDER);
    m_AudioSources = std::vector<AudioSource>(MAX_SOUNDS);
    m_MusicAudioSource.emplace(AudioSource::Kind::STREAM);
    instance = this;
    Scene::Keep(*this);
}

void SoundManager::OnFrame() {
    ++m_LastSoundTimer;
    if (m_MusicFadingOut) AdvanceFade();
    if (auto* device = AudioDevice::Current()) device->DecodeAhead();
}

void SoundManager::PlaySound(std::string_view clipName, float v, bool loop, int minimumSoundGap,
                             bool stopSameSound) {
    if (!m_SfxEnabled) return;

    const auto& clips = ClipsOf(m_Sounds, clipName);
    const AudioClip& clip = clips[clipChoice.Range(0, static_cast<int>(clips.size()))];
    // The gap applies to the clip picked, not to the name, so another variant plays at once. With
    // a gap of 8, a repeat after 7 frames is dropped and one after 8 plays.
    if (clip == m_LastSoundPlayed) {
        if (m_LastSoundTimer < minimumSoundGap) return;
        if (stopSameSound) StopSound(clipName);
    }

    AudioSource& source = m_AudioSources[m_IndexSound];
    source.SetVolume(v);
    source.Play(clip, loop);
    m_LastSoundPlayed = clip;
    m_LastSoundTimer = 0;
    // Runs from 0 to 6 and back to 0, so the eighth effect takes over the first one's source.
    m_IndexSound = (m_IndexSound + 1) % MAX_SOUNDS;
}

void SoundManager::StopSound(std::string_view clipName) {
    const auto& clips = ClipsOf(m_Sounds, clipName);
    for (AudioSource& source : m_AudioSources) {
        if (std::ranges::find(clips, source.Clip()) != clips.end()) source.Stop();
    }
}

bool SoundManager::PlayMusic(MUSIC music, float v, float startTime, bool loop) {
    return PlayMusic(m_MusicIds.at(static_cast<std::size_t>(music)), v, startTime, loop);
}

bool SoundManager::PlayMusic(std::string_view musicName, float v, float startTime, bool loop) {
    if (!m_MusicEnabled) return false;

    const AudioClip& clip = ClipsOf(m_Musics, musicName).front();
    m_MusicAudioSource->SetVolume(v);
    if (m_MusicIsPlaying && m_MusicAudioSource->Clip() == clip) return false;

    m_MusicAudioSource->Play(clip, loop, startTime);
    m_MusicFadingOut = false;
    m_MusicIsPlaying = true;
    return true;
}

void SoundManager::StopMusic() {
    if (!m_MusicEnabled) return;
    // The source is only silenced. Clearing the playing flag is what lets the next PlayMusic start
    // even the same track again.
    m_MusicAudioSource->SetVolume(0);
    m_MusicFadingOut = false;
    m_MusicIsPlaying = false;
}

bool SoundManager::FadeOutMusic(float target, float changeValue) {
    if (!m_MusicEnabled || !m_MusicIsPlaying) return false;
    // A fade under way keeps its first target and step; the arguments of later calls are ignored
    // until it ends.
    if (!m_MusicFadingOut) {
        m_MusicTargetVolume = target;
        m_MusicVolumeChangeValue = changeValue;
        m_MusicFadingOut = true;
    }
    return true;
}

void SoundManager::RefreshSettings() {
    m_MusicEnabled = Store::GetInt("prefsMsxEnabled", 1);
    m_SfxEnabled = Store::GetInt("prefsSfxEnabled", 1);
}

// A name enters the map only together with a clip, so no list is empty and PlayMusic may take
// front() unchecked.
SoundManager::ClipsByName SoundManager::ListClips(std::string_view folder) {
    ClipsByName list;
    for (const AudioClip& clip : AudioClip::AllIn(folder)) list[clip.SoundName()].push_back(clip);
    return list;
}

const std::vector<AudioClip>& SoundManager::ClipsOf(const ClipsByName& list,
                                                    std::string_view name) {
    const auto found = list.find(name);
    if (found == list.end()) throw std::out_of_range("no sound is called " + std::string(name));
    return found->second;
}

void SoundManager::AdvanceFade() {
    const float before = m_MusicAudioSource->Volume();
    // Clamping yields the target itself on the last step, so the exact comparison below can end
    // the fade. From 0.25 to 0 by 0.1, the volume goes 0.15, 0.05, 0.
    const float volume = before <= m_MusicTargetVolume
                             ? std::min(before + m_MusicVolumeChangeValue, m_MusicTargetVolume)
                             : std::max(before - m_MusicVolumeChangeValue, m_MusicTargetVolume);
    m_MusicAudioSource->SetVolume(volume);
    m_MusicFadingOut = volume != m_MusicTargetVolume;
    if (volume <= 0) StopMusic();
}

}  // namespace rune
