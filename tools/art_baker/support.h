#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rune::art {

/// Throws if the file cannot be read.
std::string ReadFile(const std::string& path);
/// Replaces the file in one step, so that another baker never sees half of it.
void WriteFile(const std::string& path, std::string_view bytes);

/// A hexadecimal name that is the same only for the same bytes.
std::string Digest(std::string_view bytes);

/// The pieces between any of the `separators`, without blanks around them. None is empty.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// Calls `job` with every number below `count`, on all cores, and passes on the first exception.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job);

/// Calls `action`, putting `context` before the message of whatever it throws.
template <class Action>
auto Within(const std::string& context, Action action) {
    try {
        return action();
    } catch (const std::exception& error) {
        throw std::runtime_error(context + ": " + error.what());
    }
}

}  // namespace rune::art
