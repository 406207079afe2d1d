#pragma once

#include <string>

namespace rune::drive {

class Driver;

/// Carries out one line of a script; docs/driving.md lists the commands. Throws if it fails.
void RunCommand(Driver& driver, const std::string& line);

}  // namespace rune::drive
