#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace rune {

using Samples = std::vector<float>;

inline constexpr int SAMPLE_RATE = 44100;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

/// A wobble: how many times a second, and how far.
struct Wobble {
    double rate = 0;
    double depth = 0;
};

/// One line of a recipe: a note, or a run of like notes. docs/sound.md explains each field.
struct Layer {
    std::string kind;
    double at = 0;
    double length = 0.2;
    std::vector<double> hz{440};
    double gain = 1;
    double attack = 0.002;
    double decay = 4;
    double q = 1;
    Wobble vibrato;
    Wobble tremolo;
    std::vector<double> steps{0};
    double every = 0.1;
    double fade = 1;
    std::string vowels = "a";
    double throat = 1;
    double breath = 0.1;
};

/// How to make every clip of one sound.
struct Recipe {
    std::vector<Layer> layers;
    /// One clip for each, that many semitones up.
    std::vector<double> clips{0};
    /// Decibels above the common loudness.
    double level = 0;
    /// How much reverberation, from 0 to 1.
    double room = 0;
    /// Whether the ABC file of the same name plays too.
    bool score = false;
    /// For music: the score alone, in stereo, made to repeat after this many seconds.
    double loop = 0;

    /// Throws std::runtime_error, naming the line.
    static Recipe Read(const std::string& path);
};

}  // namespace rune
