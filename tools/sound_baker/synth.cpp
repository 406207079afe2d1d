#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "mastering.h"

namespace rune {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double HIGHEST_HZ = 16000;
/// The last share of every note fades to nothing, so that none ends in a click.
constexpr double RELEASE_SHARE = 0.2;
/// How long the "h" lasts with which a breathy syllable opens.
constexpr double ASPIRATION_SECONDS = 0.035;
constexpr double CRACKLES_PER_SECOND = 70;

/// One sine of a tone: its multiple of the pitch, its strength, and how much sooner it dies.
struct Partial {
    double ratio, gain, decay;
};

const std::map<std::string, std::vector<Partial>> TONES{
    {"sine", {{1, 1, 0}}},
    {"reed", {{1, 1, 0}, {2, .35, 0}, {3, .45, 0}, {4, .15, 0}, {5, .18, 0}, {7, .06, 0}}},
    {"wood", {{1, 1, 0}, {2.57, .5, 4}, {4.2, .3, 8}}},
    {"chime", {{1, 1, 0}, {2, .2, 2}, {2.76, .3, 4}, {5.4, .12, 9}}},
    {"metal",
     {{1, 1, 0}, {1.47, .8, 1}, {2.09, .7, 2}, {2.56, .6, 2}, {3.39, .5, 4}, {4.8, .3, 6}}},
    {"bell",
     {{.5, .4, 0},
      {1, 1, .5},
      {1.004, .4, .5},
      {1.19, .6, 1},
      {1.5, .3, 2},
      {2, .8, 2},
      {3, .4, 4},
      {4.1, .25, 7},
      {5.4, .15, 12}}}};

/// The three lowest resonances of a man's mouth, in hertz.
const std::map<char, std::array<double, 3>> VOWELS{{'a', {760, 1200, 2600}},
                                                   {'e', {530, 1840, 2500}},
                                                   {'i', {300, 2250, 3000}},
                                                   {'o', {500, 850, 2500}},
                                                   {'u', {320, 760, 2300}}};
constexpr std::array FORMANT_GAINS{1.0, 0.9, 0.45};
constexpr std::array FORMANT_SHARPNESS{5.0, 8.0, 10.0};

/// Slides through `count` evenly spaced frequencies as `progress` goes from 0 to 1.
double Glide(std::size_t count, double progress, auto valueAt) {
    const double place = progress * static_cast<double>(count - 1);
    const auto index = static_cast<std::size_t>(place);
    const double from = valueAt(index), to = valueAt(std::min(index + 1, count - 1));
    return from * std::pow(to / from, place - static_cast<double>(index));
}

/// A state-variable band-pass filter, which stays stable while its centre sweeps.
class BandPass {
public:
    double Filter(double input, double hz, double q) {
        const double g = std::tan(TURN / 2 * std::min(hz, HIGHEST_HZ) / SAMPLE_RATE);
        const double band = (first + g * (input - second)) / (1 + g * (g + 1 / q));
        first = 2 * band - first;
        second += 2 * g * band;
        return band / q;
    }

private:
    double first = 0, second = 0;
};

/// Plays one note of a layer.
class Note {
public:
    Note(const Layer& layer, double semitones, unsigned seed)
        : layer(layer), pitch(std::exp2(semitones / 12)), noiseState(seed) {}

    Samples Render() {
        const auto wave = ChooseWave();
        Samples samples(SampleCount(layer.length));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            time = static_cast<double>(i) / SAMPLE_RATE;
            progress = time / layer.length;
            hz = pitch * Glide(layer.hz.size(), progress, [&](auto n) { return layer.hz[n]; }) *
                 (1 + layer.vibrato.depth * std::sin(TURN * layer.vibrato.rate * time));
            phase += hz / SAMPLE_RATE;
            samples[i] = static_cast<float>((this->*wave)() * Envelope());
        }
        return samples;
    }

private:
    using Wave = double (Note::*)();

    Wave ChooseWave() {
        if (layer.kind == "noise") return &Note::Noise;
        if (layer.kind == "crackle") return &Note::Crackle;
        if (layer.kind == "voice") return &Note::Voice;
        if (!TONES.contains(layer.kind)) throw std::runtime_error("unknown layer " + layer.kind);
        partials = &TONES.at(layer.kind);
        return &Note::Tone;
    }

    double Envelope() const {
        const double rise = time < layer.attack ? time / layer.attack : 1;
        const double release = std::min((1 - progress) / RELEASE_SHARE, 1.0);
        const double dip = (1 - std::cos(TURN * layer.tremolo.rate * time)) / 2;
        return rise * release * std::exp(-layer.decay * progress) * (1 - layer.tremolo.depth * dip);
    }

    double Tone() {
        double sum = 0;
        for (const auto& [ratio, gain, decay] : *partials) {
            if (hz * ratio > HIGHEST_HZ) break;
            sum += gain * std::exp(-decay * progress) * std::sin(TURN * phase * ratio);
        }
        return sum;
    }

    double Noise() { return Band(White()); }

    double Crackle() {
        constexpr double SPARK_DECAY = 0.985;
        if (time == 0 || std::abs(White()) < CRACKLES_PER_SECOND / SAMPLE_RATE) spark = White();
        spark *= SPARK_DECAY;
        return Band(spark * White());
    }

    /// A buzz and some breath, through the resonances of a mouth that moves from vowel to vowel.
    double Voice() {
        const double voiced = std::min(time / ASPIRATION_SECONDS, 1.0);
        const double source = voiced * Saw() + layer.breath * (4 - 3 * voiced) * White();
        double sum = 0;
        for (std::size_t f = 0; f < filters.size(); ++f) {
            const double centre = Glide(layer.vowels.size(), progress,
                                        [&](auto n) { return VOWELS.at(layer.vowels[n])[f]; });
            sum += FORMANT_GAINS[f] *
                   filters[f].Filter(source, centre * layer.throat, FORMANT_SHARPNESS[f]);
        }
        return sum;
    }

    /// The jump is rounded over a sample each way, which keeps aliases out.
    double Saw() const {
        const double t = phase - std::floor(phase), step = hz / SAMPLE_RATE;
        const double after = std::max(1 - t / step, 0.0),
                     before = std::max(1 - (1 - t) / step, 0.0);
        return 2 * t - 1 + after * after - before * before;
    }

    /// Filtered twice, as one pass leaves hiss on a low rumble.
    double Band(double input) {
        return filters[1].Filter(filters[0].Filter(input, hz, layer.q), hz, layer.q);
    }

    /// From -1 to 1, by the "lowbias32" hash of a counter.
    double White() {
        unsigned x = noiseState += 0x9e3779b9u;
        x = (x ^ x >> 16) * 0x7feb352du;
        x = (x ^ x >> 15) * 0x846ca68bu;
        return (x ^ x >> 16) / 0x1p31 - 1;
    }

    const Layer& layer;
    const std::vector<Partial>* partials = nullptr;
    double pitch;
    unsigned noiseState;
    double time = 0, progress = 0, hz = 0, phase = 0, spark = 0;
    std::array<BandPass, 3> filters;
};

}  // namespace

void AddLayer(Samples& mix, const Layer& layer, double semitones, unsigned seed) {
    double start = layer.at, gain = layer.gain;
    for (const double step : layer.steps) {
        const Samples note = Note(layer, semitones + step, seed++).Render();
        MixInto(mix, note, SampleCount(start), gain / Peak(note));
        start += layer.every;
        gain *= layer.fade;
    }
}

}  // namespace rune
