#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace rune::PellmarEditor {

/// What was read is not a sound level file. The message says why.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A named value of a level, a tile or a node. Its reader knows which member holds it.
struct PropertyValue {
    int i = 0;
    float f = 0;
    bool b = false;
    std::optional<std::string> s;
};

using Properties = std::map<std::string, PropertyValue, std::less<>>;

}  // namespace rune::PellmarEditor
