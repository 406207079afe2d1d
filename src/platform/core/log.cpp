#include "platform/core/log.h"

#include <cstdio>
#include <string>

namespace rune {
namespace {

LogSink currentSink = nullptr;

}  // namespace

void SetLogSink(LogSink sink) {
    currentSink = sink;
}

void LogToStandardError(std::string_view line) {
    // A line that cannot be written, to a full disk or a closed stream, is dropped: warnings are
    // written on the way out too, from destructors and from the last catch, where nothing may
    // throw.
    std::string text(line);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void LogFormatted(fmt::string_view format, fmt::format_args args) {
    if (currentSink) currentSink(fmt::vformat(format, args));
}

}  // namespace rune
