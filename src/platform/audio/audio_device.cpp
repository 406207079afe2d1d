/*
 * Plays clips through SDL_mixer: effects are decoded whole into a cache and played on channels,
 * while music streams from one handle at a time. The constructor either opens the device and
 * publishes it through Current, or drops the mixer, after which the other member calls return
 * early. DecodeAhead fills the cache a little per frame, and Play decodes on the spot whatever it
 * has not reached yet.
 */
#include "platform/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"

namespace rune {
namespace {

/// The rate that the clips are baked at, so that loading one never resamples it.
constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// About 12 ms: a pop is heard within a frame of being seen.
constexpr int BUFFER_SAMPLES = 512;
constexpr int CLIPS_DECODED_PER_FRAME = 2;
constexpr int FOREVER = -1;
constexpr int ALL_VOICES = -1;

AudioDevice* current = nullptr;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

[[noreturn]] void ThrowUnreadable(const AudioClip& clip) {
    const char* fault = Resources::Exists(clip.resource) ? "damaged" : "missing";
    throw ResourceError(fmt::format("{} resource {}", fault, Resources::PathOf(clip.resource)));
}

}  // namespace

/// What has been loaded for the open device.
struct AudioDevice::Mixer {
    // Listed as the Mixer is built, before SDL is started, so a missing effects folder throws even
    // where there is no sound hardware.
    std::vector<AudioClip> waiting = AudioClip::AllIn(EFFECTS_FOLDER);
    std::map<std::string, Chunk> decoded;
    Stream stream{nullptr, Mix_FreeMusic};

    Mix_Chunk* Decode(const AudioClip& clip) {
        // Play may already have decoded a clip that is still waiting, so DecodeAhead can ask for
        // it again.
        if (auto found = decoded.find(clip.resource); found != decoded.end()) {
            return found->second.get();
        }
        Chunk chunk(Mix_LoadWAV(Resources::PathOf(clip.resource).c_str()), Mix_FreeChunk);
        if (!chunk) ThrowUnreadable(clip);
        return decoded.emplace(clip.resource, std::move(chunk)).first->second.get();
    }

    Mix_Music* OpenStream(const AudioClip& clip) {
        // The new music is loaded before the old is freed, and freeing halts it if it is still
        // playing. When loading fails the old stream is gone all the same.
        stream.reset(Mix_LoadMUS(Resources::PathOf(clip.resource).c_str()));
        if (!stream) ThrowUnreadable(clip);
        return stream.get();
    }
};

AudioDevice::AudioDevice() : mixer(std::make_unique<Mixer>()) {
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started ||
        Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES, nullptr, 0) != 0) {
        Log("No audio device, so the game is silent: {}", SDL_GetError());
        if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mixer.reset();
        return;
    }
    Mix_AllocateChannels(EFFECT_VOICES);
    current = this;
}

AudioDevice::~AudioDevice() {
    if (!mixer) return;
    current = nullptr;
    // Frees the chunks and the stream while SDL_mixer is still open.
    mixer.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::Current() {
    return current;
}

void AudioDevice::SetPaused(bool paused) {
    if (!mixer) return;
    if (paused) {
        Mix_Pause(ALL_VOICES);
        Mix_PauseMusic();
    } else {
        Mix_Resume(ALL_VOICES);
        Mix_ResumeMusic();
    }
}

bool AudioDevice::DecodeAhead() {
    if (!mixer) return false;
    for (int i = 0; i < CLIPS_DECODED_PER_FRAME && !mixer->waiting.empty(); ++i) {
        mixer->Decode(mixer->waiting.back());
        // Removed only once decoded, so a clip that throws stays in the list.
        mixer->waiting.pop_back();
    }
    return !mixer->waiting.empty();
}

void AudioDevice::Play(int voice, const AudioClip& clip, bool loop, float startTime) {
    if (!mixer) return;
    const int repeats = loop ? FOREVER : 0;
    if (voice == STREAM_VOICE) {
        Mix_FadeInMusicPos(mixer->OpenStream(clip), repeats, 0, std::max(startTime, 0.f));
    } else {
        Mix_PlayChannel(voice, mixer->Decode(clip), repeats);
    }
}

void AudioDevice::Stop(int voice) {
    if (!mixer) return;
    if (voice == STREAM_VOICE) {
        Mix_HaltMusic();
    } else {
        Mix_HaltChannel(voice);
    }
}

void AudioDevice::SetVolume(int voice, float volume) {
    if (!mixer) return;
    // 0.5 becomes 64 of 128. Clamping matters below zero, since SDL_mixer takes -1 as a query and
    // leaves the volume alone.
    const int level = static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    if (voice == STREAM_VOICE) {
        Mix_VolumeMusic(level);
    } else {
        Mix_Volume(voice, level);
    }
}

}  // namespace rune
