#pragma once

#include <string_view>

#include <fmt/core.h>

namespace rune {

/// Receives each line of the debug log.
using LogSink = void (*)(std::string_view line);

/// With no sink, which is how the program starts, the log is quiet and costs next to nothing.
void SetLogSink(LogSink sink);
/// Never throws: a line that cannot be written is dropped.
void LogToStandardError(std::string_view line);
void LogFormatted(fmt::string_view format, fmt::format_args args);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    LogFormatted(format, fmt::make_format_args(args...));
}

}  // namespace rune
