#pragma once

#include "platform/services/json.h"

/// Notes events as lines of JSON in a file of bounded size. Nothing leaves the machine.
namespace rune::Analytics {

enum class Result {
    Ok,
    NotInitialized,
    TooManyItems,
    SizeLimitReached,
    TooManyRequests,
    WriteFailed
};

constexpr std::size_t MAX_PARAMETERS = 10;
constexpr std::size_t MAX_EVENT_BYTES = 1024;
constexpr int MAX_EVENTS_OF_A_NAME_PER_HOUR = 100;
/// A full file becomes "<path>.old", in place of the one before.
constexpr std::size_t MAX_FILE_BYTES = 256 * 1024;

/// An empty path stops the recording.
void RecordTo(std::string path);
Result Send(std::string_view name, const JsonObject& parameters);
std::string_view NameOf(Result result);

}  // namespace rune::Analytics
