/*
 * Reserves a voice number for each AudioSource and forwards its calls to whichever AudioDevice is
 * open at that moment. The reservations are kept here and not in the device, so sources can be
 * made before it or without it.
 */
#include "platform/audio/audio_source.h"

#include <bitset>
#include <stdexcept>

#include "platform/audio/audio_device.h"

namespace rune {
namespace {

std::bitset<AudioDevice::STREAM_VOICE + 1> takenVoices;

int TakeVoice(AudioSource::Kind kind) {
    const bool stream = kind == AudioSource::Kind::STREAM;
    const int first = stream ? AudioDevice::STREAM_VOICE : 0;
    const int count = stream ? 1 : AudioDevice::EFFECT_VOICES;
    for (int voice = first; voice < first + count; ++voice) {
        if (takenVoices[voice]) continue;
        takenVoices.set(voice);
        return voice;
    }
    throw std::logic_error("more audio sources than voices");
}

}  // namespace

AudioSource::AudioSource(Kind kind) : voice(TakeVoice(kind)) {}

AudioSource::~AudioSource() {
    // Silences the voice before it is released, so that its next owner starts quiet.
    Stop();
    takenVoices.reset(voice);
}

void AudioSource::Play(const AudioClip& newClip, bool loop, float startTime) {
    clip = newClip;
    if (auto* device = AudioDevice::Current()) {
        // Sent again on each Play, as a volume set while no device was open reached none.
        device->SetVolume(voice, volume);
        device->Play(voice, clip, loop, startTime);
    }
}

void AudioSource::Stop() {
    clip = {};
    if (auto* device = AudioDevice::Current()) device->Stop(voice);
}

void AudioSource::SetVolume(float newVolume) {
    volume = newVolume;
    if (auto* device = AudioDevice::Current()) device->SetVolume(voice, volume);
}

}  // namespace rune
