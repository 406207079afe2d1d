/*
 * Appends each event to a file as one line of JSON. Send checks the number of parameters, the
 * length and the hourly allowance in that order, so an event refused for its size uses up no
 * allowance. Append then sets a full file aside, and WriteAll opens, writes and closes the file
 * for that one line.
 */
#include "platform/services/analytics.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "platform/core/plain_file.h"
#include "platform/core/wall_clock.h"
#include "platform/services/notices.h"

namespace rune::Analytics {
namespace {

constexpr int SECONDS_PER_HOUR = 3600;

std::string file;
WallClock::Seconds countedHour = 0;
/// By name, so that one noisy event cannot silence the rest, nor the report of its own rejection.
std::map<std::string, int> sentThisHour;

bool TakeAllowance(std::string_view name) {
    // Hours are fixed blocks, not the last sixty minutes: 100 events late in one block and 100
    // early in the next all pass.
    const WallClock::Seconds hour = WallClock::Now() / SECONDS_PER_HOUR;
    if (hour != countedHour) sentThisHour.clear();
    countedHour = hour;
    return ++sentThisHour[std::string(name)] <= MAX_EVENTS_OF_A_NAME_PER_HOUR;
}

/// Said once a recording, since it would be said again with every event.
bool refusalSaid = false;

/// Writes nothing where something other than a file has been put.
bool WriteAll(const std::string& line) {
    int descriptor = -1;
    try {
        descriptor = PlainFile::OpenToAppend(file);
    } catch (const FileRefused& refusal) {
        if (!std::exchange(refusalSaid, true))
            Notices::Warn("Events are not being recorded.", refusal.what());
        return false;
    }
    std::string_view left = line;
    // One write may take only part of the line: if 120 of 300 bytes go, the next turn offers the
    // other 180.
    while (!left.empty()) {
        const ssize_t written = write(descriptor, left.data(), left.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        left.remove_prefix(static_cast<std::size_t>(written));
    }
    close(descriptor);
    return left.empty();
}

bool Append(const std::string& line) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // When the size cannot be read, as with a file that does not exist yet, nothing is renamed and
    // WriteAll decides.
    if (!error && size + line.size() > MAX_FILE_BYTES) {
        std::filesystem::rename(file, file + ".old", error);
        if (error) return false;
    }
    return WriteAll(line);
}

}  // namespace

void RecordTo(std::string path) {
    file = std::move(path);
    sentThisHour.clear();
    refusalSaid = false;
}

Result Send(std::string_view name, const JsonObject& parameters) {
    if (file.empty()) return Result::NotInitialized;
    if (parameters.members.size() > MAX_PARAMETERS) return Result::TooManyItems;

    const JsonObject heading{
        {{"name", std::string(name)}, {"time", WallClock::Format(WallClock::Now(), "%FT%T%z")}}};
    std::string line = heading.ToText();
    // A JsonObject cannot hold another, so the parameters are put in as text, just before the
    // closing brace of the heading.
    line.insert(line.size() - 1, ",\"parameters\":" + parameters.ToText());
    if (line.size() > MAX_EVENT_BYTES) return Result::SizeLimitReached;
    if (!TakeAllowance(name)) return Result::TooManyRequests;
    return Append(line + '\n') ? Result::Ok : Result::WriteFailed;
}

std::string_view NameOf(Result result) {
    // Must keep the order of Result, whose value is the index.
    constexpr std::string_view NAMES[] = {
        "Ok",         "NotInitialized", "TooManyItems", "SizeLimitReached", "TooManyRequests",
        "WriteFailed"};
    return NAMES[static_cast<int>(result)];
}

}  // namespace rune::Analytics
