#pragma once

#include <string>
#include <variant>
#include <vector>

namespace rune::drive {

class Driver;

using Value = std::variant<double, std::string, std::vector<std::string>>;

/// One fact about the game. "store:KEY" reads the save, and "count:NAME" counts the active objects
/// of that name. Throws for any other key that `state` does not print.
Value Look(const Driver& driver, std::string_view key);
std::string ToJson(const Value& value);
std::string StateAsJson(const Driver& driver);

}  // namespace rune::drive
