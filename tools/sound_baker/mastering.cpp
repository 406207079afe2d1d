/*
 * Holds the steps that turn raw samples into finished clips. An effect is mixed, given its room,
 * tidied and then set to its loudness, while music is folded into a loop instead of tidied. Gains
 * come from Peak and LoudestRms, and Peak's refusal of silence guards the divisions that rest on
 * it.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rune {
namespace {

constexpr double COMMON_LOUDNESS_DB = -13;
/// Leaves room for the overshoot of lossy coding.
constexpr double CEILING_DB = -2;
constexpr double INAUDIBLE_DB = -50;
constexpr double LOUDNESS_SECONDS = 0.1;
/// Lossy coding smears a sharp attack backwards; with no room for that, a clip starts on a step.
constexpr double LEAD_IN_SECONDS = 0.004;
constexpr double FADE_IN_SECONDS = 0.001;
constexpr double FADE_OUT_SECONDS = 0.015;

// Twenty decibels are a factor of ten: -20 gives 0.1, and the ceiling of -2 gives about 0.79.
double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

// Keeps a running sum of squares, adding the newest sample and dropping the one that leaves the
// window. The divisor is the full window even for a shorter clip, which therefore counts as if
// padded with silence.
double LoudestRms(const Samples& samples) {
    const std::size_t window = SampleCount(LOUDNESS_SECONDS);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

/// What comes back from a wall `delay` samples away, duller at each bounce.
Samples Echoes(const Samples& dry, std::size_t delay) {
    // Feedback below 1 makes the echoes die away. A lone sample of 1 comes back as 0.6, and then
    // as about 0.6 * 0.76 * 0.6 = 0.27.
    constexpr float FEEDBACK = 0.76f, BRIGHTNESS = 0.6f;
    Samples echoes(dry.size());
    float dulled = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
        dulled += BRIGHTNESS * (dry[i - delay] + FEEDBACK * echoes[i - delay] - dulled);
        echoes[i] = dulled;
    }
    return echoes;
}

void RemoveOffset(Samples& samples) {
    constexpr float FOLLOW_RATE = 0.004f;  // A high-pass filter at about 30 Hz.
    float offset = 0;
    for (float& sample : samples) {
        offset += FOLLOW_RATE * (sample - offset);
        sample -= offset;
    }
}

// The first sample becomes zero, so a reverse iterator fades the end out. `count` must not exceed
// the samples there are.
void FadeFrom(auto sample, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        *sample++ *= static_cast<float>(i) / static_cast<float>(count);
    }
}

}  // namespace

double Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak == 0) throw std::runtime_error("makes no sound");
    return peak;
}

void MixInto(Samples& mix, const Samples& added, std::size_t offset, double gain) {
    mix.resize(std::max(mix.size(), offset + added.size()));
    for (const float sample : added) mix[offset++] += static_cast<float>(sample * gain);
}

void AddRoom(Samples& samples, double amount) {
    constexpr double TAIL_SECONDS = 1;
    // Primes, so that no two walls ring at the same pitch.
    constexpr std::size_t DELAYS[]{887, 1117, 1277, 1493, 1699, 1931, 2203, 2441};
    // Echoes returns no more samples than it gets, so the tail needs its space beforehand.
    samples.resize(samples.size() + SampleCount(TAIL_SECONDS));
    // Every wall echoes this copy, not the echoes already mixed in.
    const Samples dry = samples;
    for (const std::size_t delay : DELAYS) {
        MixInto(samples, Echoes(dry, delay), 0, amount / std::sqrt(std::size(DELAYS)));
    }
}

void Tidy(Samples& samples) {
    RemoveOffset(samples);
    // Peak throws for silence, so at least one sample reaches the floor and stops the trimming
    // below.
    const double floor = Peak(samples) * Amplitude(INAUDIBLE_DB);
    while (std::abs(samples.back()) < floor) samples.pop_back();
    // Adds 331 zeros for a fade of 662 samples, so about half of the fade falls on sound. They
    // also make the clip longer than the 44 samples of the fade-in.
    samples.resize(samples.size() + SampleCount(FADE_OUT_SECONDS) / 2);
    FadeFrom(samples.begin(), SampleCount(FADE_IN_SECONDS));
    FadeFrom(samples.rbegin(), std::min(SampleCount(FADE_OUT_SECONDS), samples.size()));
    samples.insert(samples.begin(), SampleCount(LEAD_IN_SECONDS), 0.f);
}

void FoldIntoLoop(Samples& samples, std::size_t length) {
    if (samples.size() < length) throw std::runtime_error("the score is shorter than the loop");
    // The remainder lets a long tail wrap more than once: at length 4, sample 5 lands on 1 and so
    // does sample 9.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void SetLoudness(Samples& samples, double decibels) {
    // The smaller gain wins. At level 0, an RMS of 0.1 asks for 2.24, but a peak of 0.8 allows
    // only 0.99.
    const double gain = std::min(Amplitude(COMMON_LOUDNESS_DB + decibels) / LoudestRms(samples),
                                 Amplitude(CEILING_DB) / Peak(samples));
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

}  // namespace rune
