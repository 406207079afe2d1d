/*
 * Opens SDL audio with a chosen driver and checks both what the sources send to the loudspeaker
 * and whether the sound files are level, free of clicks and fit to loop. Listen taps the mixed
 * output, while Decode reads a clip's samples without playing it. Both need an open device, which
 * the fixture holds for the length of a test. Samples are 16-bit, with left and right taking
 * turns.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <sstream>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/core/resources.h"

namespace rune {
namespace {

const AudioClip BELL{"sounds/effects/bell/1.ogg"};
const AudioClip TUNE{"sounds/music/main/1.ogg"};
// Both channels count, so one second is 88200 values.
constexpr std::size_t SAMPLES_PER_SECOND = 2 * 44100;

using Wave = std::span<const Sint16>;

int PeakOf(Wave wave) {
    int peak = 0;
    // Widened to int, as the absolute value of -32768 does not fit in 16 bits.
    for (const int sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Decibels(Wave wave) {
    double energy = 0;
    for (const double sample : wave) energy += sample * sample;
    // Relative to full scale: a steady 16384 is half of it and gives about -6. Silence gives minus
    // infinity.
    return 10 * std::log10(energy / wave.size() / (32768.0 * 32768.0));
}

std::vector<Sint16> Decode(const AudioClip& clip) {
    Mix_Chunk* chunk = Mix_LoadWAV(Resources::PathOf(clip.resource).c_str());
    if (!chunk) throw std::runtime_error("cannot decode " + clip.resource);
    const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
    // The length is in bytes, hence the division. The samples are copied because the chunk is
    // freed next.
    std::vector<Sint16> wave(first, first + chunk->alen / sizeof(Sint16));
    Mix_FreeChunk(chunk);
    return wave;
}

/// The loudest sample of the next few buffers that go to the loudspeaker.
int Listen() {
    struct Heard {
        // Written on the audio thread and read by the test, hence atomic.
        std::atomic<int> buffers = 0, peak = 0;
    } heard;
    Mix_SetPostMix(
        [](void* data, Uint8* bytes, int size) {
            auto& heard = *static_cast<Heard*>(data);
            const int peak = PeakOf({reinterpret_cast<Sint16*>(bytes), size / sizeof(Sint16)});
            heard.peak = std::max(heard.peak.load(), peak);
            // Counted only after the peak is stored, so a counted buffer has already had its
            // effect.
            ++heard.buffers;
        },
        &heard);
    while (heard.buffers < 5) SDL_Delay(2);
    // The hook points at a local variable, so it must be gone before the function returns.
    Mix_SetPostMix(nullptr, nullptr);
    return heard.peak;
}

AudioDevice OpenDevice(const char* driver) {
    // SDL looks at the variable when audio opens, so it is set first. The device is then built in
    // the caller's own variable, so its address can be compared with Current().
    SDL_setenv("SDL_AUDIODRIVER", driver, 1);
    return {};
}

class Audio : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(AudioDevice::Current(), &device); }

    AudioDevice device = OpenDevice("dummy");
};

TEST_F(Audio, SourcesAreHeardUnlessPausedMutedOrStopped) {
    for (const auto kind : {AudioSource::Kind::EFFECT, AudioSource::Kind::STREAM}) {
        AudioSource source(kind);
        source.Play(kind == AudioSource::Kind::STREAM ? TUNE : BELL, true);
        EXPECT_GT(Listen(), 0);
        device.SetPaused(true);
        EXPECT_EQ(Listen(), 0);
        device.SetPaused(false);
        EXPECT_GT(Listen(), 0);
        source.SetVolume(0);
        EXPECT_EQ(Listen(), 0);
        source.SetVolume(1);
        source.Stop();
        EXPECT_EQ(Listen(), 0);
    }
}

TEST_F(Audio, EveryEffectIsDecodedWithinASecondOfFrames) {
    // Taking one call as one frame, the work must be over by the 59th call.
    int frames = 1;
    while (device.DecodeAhead()) ASSERT_LT(++frames, 60);
}

TEST_F(Audio, ADamagedOrMissingClipGivesOneClearError) {
    const std::string path = testing::TempDir() + "damaged-" + std::to_string(getpid()) + ".ogg";
    // The unnamed stream closes at the end of this statement, so the 200 bytes are in the file
    // before a source opens it.
    std::ofstream(path) << Resources::Read(BELL.resource).substr(0, 200);
    for (const std::string fault : {"damaged", "missing"}) {
        for (const auto kind : {AudioSource::Kind::EFFECT, AudioSource::Kind::STREAM}) {
            EXPECT_THAT([&] { AudioSource(kind).Play({path}); },
                        testing::ThrowsMessage<ResourceError>(fault + " resource " + path));
        }
        // Makes the second pass find the file missing; removing it again there does nothing.
        std::filesystem::remove(path);
    }
}

TEST_F(Audio, EffectsAreLevelAndNeitherClipNorClick) {
    constexpr std::size_t WINDOW = SAMPLES_PER_SECOND / 10;
    for (const AudioClip& clip : AudioClip::AllIn(EFFECTS_FOLDER)) {
        SCOPED_TRACE(clip.resource);
        auto wave = Decode(clip);
        EXPECT_LT(PeakOf(wave), 31000);
        EXPECT_LT(std::abs(wave.front()), 300);
        EXPECT_LT(std::abs(wave.back()), 100);

        // The added tenth of a second of silence lets a clip shorter than the window be measured
        // too. It must follow the check of the last sample, which would otherwise see an added
        // zero.
        wave.resize(wave.size() + WINDOW);
        double loudest = -100;
        for (std::size_t at = 0; at + WINDOW <= wave.size(); at += WINDOW / 4) {
            loudest = std::max(loudest, Decibels(Wave(wave).subspan(at, WINDOW)));
        }
        EXPECT_GT(loudest, -24);
        EXPECT_LT(loudest, -10);
    }
}

TEST_F(Audio, TheTuneLastsAMinuteAndLoopsWithoutAGapOrAJump) {
    const auto samples = Decode(TUNE);
    const Wave wave(samples);
    EXPECT_GT(wave.size(), 60 * SAMPLES_PER_SECOND);
    EXPECT_LT(PeakOf(wave), 31000);
    // The last 20 milliseconds and the first one must hold sound, or the loop would have an
    // audible gap.
    EXPECT_GT(Decibels(wave.last(SAMPLES_PER_SECOND / 50)), -45);
    EXPECT_GT(Decibels(wave.first(SAMPLES_PER_SECOND / 1000)), -45);
    // Across the seam, left is compared with left and right with right.
    EXPECT_NEAR(wave[0], wave.last(2)[0], 500);
    EXPECT_NEAR(wave[1], wave.last(2)[1], 500);
}

TEST(NoAudioDevice, SourcesCarryOnSilently) {
    AudioDevice device = OpenDevice("none-such");
    EXPECT_EQ(AudioDevice::Current(), nullptr);
    device.SetPaused(true);
    AudioSource source;
    source.Play(BELL);
    EXPECT_EQ(source.Clip(), BELL);
}

TEST(SoundNames, EveryNameThatTheCodePlaysHasAClip) {
    std::set<std::string> names;
    for (const auto& clip : AudioClip::AllIn(EFFECTS_FOLDER)) names.insert(clip.SoundName());
    // Pinned, so adding or removing a sound name means changing this number.
    EXPECT_EQ(names.size(), 51u);

    for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_DIR)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        // Splitting at semicolons instead of line ends keeps a call that spans several lines in
        // one piece.
        for (std::string statement; std::getline(file, statement, ';');) {
            const auto call = statement.find("PlaySound(");
            if (call == std::string::npos) continue;
            // Every quoted text in the call counts, as it may choose between two.
            std::istringstream rest(statement.substr(call, statement.find('}', call) - call));
            // The first read skips to an opening quote, the second takes the text up to the
            // closing one: PlaySound(hit ? "a" : "b") gives a, then b.
            for (std::string name;
                 std::getline(rest, name, '"') && std::getline(rest, name, '"');) {
                EXPECT_TRUE(names.contains(name)) << name << " in " << entry.path();
            }
        }
    }
}

}  // namespace
}  // namespace rune
