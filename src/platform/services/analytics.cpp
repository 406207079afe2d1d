#include "platform/services/analytics.h"

#include <filesystem>
#include <fstream>

#include "platform/core/wall_clock.h"

namespace rune::Analytics {
namespace {

constexpr int SECONDS_PER_HOUR = 3600;

std::string file;
WallClock::Seconds countedHour = 0;
/// By name, so that one noisy event cannot silence the rest, nor the report of its own rejection.
std::map<std::string, int> sentThisHour;

bool TakeAllowance(std::string_view name) {
    const WallClock::Seconds hour = WallClock::Now() / SECONDS_PER_HOUR;
    if (hour != countedHour) sentThisHour.clear();
    countedHour = hour;
    return ++sentThisHour[std::string(name)] <= MAX_EVENTS_OF_A_NAME_PER_HOUR;
}

bool Append(const std::string& line) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (!error && size + line.size() > MAX_FILE_BYTES) {
        std::filesystem::rename(file, file + ".old", error);
        if (error) return false;
    }
    std::ofstream stream(file, std::ios::app);
    return (stream << line << std::flush).good();
}

}  // namespace

void RecordTo(std::string path) {
    file = std::move(path);
    sentThisHour.clear();
}

Result Send(std::string_view name, const JsonObject& parameters) {
    if (file.empty()) return Result::NotInitialized;
    if (parameters.members.size() > MAX_PARAMETERS) return Result::TooManyItems;

    const JsonObject heading{
        {{"name", std::string(name)}, {"time", WallClock::Format(WallClock::Now(), "%FT%T%z")}}};
    std::string line = heading.ToText();
    line.insert(line.size() - 1, ",\"parameters\":" + parameters.ToText());
    if (line.size() > MAX_EVENT_BYTES) return Result::SizeLimitReached;
    if (!TakeAllowance(name)) return Result::TooManyRequests;
    return Append(line + '\n') ? Result::Ok : Result::WriteFailed;
}

std::string_view NameOf(Result result) {
    constexpr std::string_view NAMES[] = {
        "Ok",         "NotInitialized", "TooManyItems", "SizeLimitReached", "TooManyRequests",
        "WriteFailed"};
    return NAMES[static_cast<int>(result)];
}

}  // namespace rune::Analytics
