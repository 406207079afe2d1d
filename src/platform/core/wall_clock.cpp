/*
 * Reads the clock and converts between seconds and local time, with FromStamp checking its result
 * by formatting it again.
 */
#include "platform/core/wall_clock.h"

#include <ctime>

namespace rune {

WallClock::Seconds WallClock::Now() {
    return source ? source() : std::time(nullptr);
}

std::string WallClock::Format(Seconds time, const char* format) {
    const std::time_t moment = time;
    std::tm local{};
    localtime_r(&moment, &local);
    // A result that does not fit gives an empty string, as strftime then returns 0.
    char text[64];
    return {text, std::strftime(text, sizeof text, format, &local)};
}

std::optional<WallClock::Seconds> WallClock::FromStamp(std::string_view stamp) {
    std::tm local{};
    if (!strptime(std::string(stamp).c_str(), "%y%m%d%H%M%S", &local)) return std::nullopt;
    // Lets mktime work out whether summer time applies.
    local.tm_isdst = -1;
    // Surplus days are carried over, so 240231 becomes 2 March and no longer matches its stamp.
    const Seconds time = std::mktime(&local);
    // The parser lets short fields, trailing text and the 31st of February through.
    if (ToStamp(time) != stamp) return std::nullopt;
    return time;
}

}  // namespace rune
