#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rune {

/// The date and time of day.
class WallClock {
public:
    /// Since the start of 1970, UTC.
    using Seconds = std::int64_t;

    /// When set, stands in for the system's clock.
    static inline std::function<Seconds()> source;

    static Seconds Now();
    /// In local time, by the rules of strftime.
    static std::string Format(Seconds time, const char* format);
    /// Local time as "yyMMddHHmmss".
    static std::string ToStamp(Seconds time) { return Format(time, "%y%m%d%H%M%S"); }
    /// Nothing, unless it is exactly a stamp of a real date.
    static std::optional<Seconds> FromStamp(std::string_view stamp);
};

}  // namespace rune
