#include "platform/core/log.h"

#include <cstdio>

namespace rune {
namespace {

LogSink currentSink = nullptr;

}  // namespace

void SetLogSink(LogSink sink) {
    currentSink = sink;
}

void LogToStandardError(std::string_view line) {
    fmt::print(stderr, "{}\n", line);
}

void LogFormatted(fmt::string_view format, fmt::format_args args) {
    if (currentSink) currentSink(fmt::vformat(format, args));
}

}  // namespace rune
