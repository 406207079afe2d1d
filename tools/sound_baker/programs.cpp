#include "programs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace rune {
namespace {

/// Its chatter goes to `log`; its errors stay on ours.
void Run(std::vector<std::string> words, const std::string& log) {
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    if (error || waitpid(child, &status, 0) < 0 || status != 0) {
        throw std::runtime_error(words[0] + " failed; see " + log);
    }
}

/// abc2midi reports a bar of the wrong length, or a note that it cannot read, and still exits 0.
void ThrowFirstComplaint(const std::string& log) {
    std::ifstream file(log);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("Error") || line.starts_with("Warning")) {
            throw std::runtime_error("in the score: " + line);
        }
    }
}

}  // namespace

Samples PlayScore(const std::string& abcPath, const std::string& scratch) {
    const std::string midi = scratch + ".mid", raw = scratch + ".raw", log = scratch + ".log";
    Run({"abc2midi", abcPath, "-o", midi}, log);
    ThrowFirstComplaint(log);
    // Loading samples on demand saves unpacking the whole soundfont, which takes seconds.
    Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
         "-C0", "-r", std::to_string(SAMPLE_RATE), "-T", "raw", "-O", "float", "-F", raw, SOUNDFONT,
         midi},
        log);

    std::ifstream file(raw, std::ios::binary | std::ios::ate);
    if (!file) throw std::runtime_error("cannot read " + raw);
    Samples samples(static_cast<std::size_t>(file.tellg()) / sizeof(float));
    file.seekg(0).read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
    std::remove(raw.c_str());
    return samples;
}

void WriteOgg(const Samples& samples, int channels, const std::string& path,
              const std::string& scratch) {
    const std::string raw = scratch + ".raw";
    std::ofstream file(raw, std::ios::binary);
    file.write(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
    if (!file.flush()) throw std::runtime_error("cannot write " + raw);

    // -R fixes the stream's serial number, so that the same recipe gives the same bytes.
    Run({"sox", "-R", "-t", "f32", "-r", std::to_string(SAMPLE_RATE), "-c",
         std::to_string(channels), raw, "-C", "5", path},
        scratch + ".log");
    std::remove(raw.c_str());
}

}  // namespace rune
