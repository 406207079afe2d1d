#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rune {

struct XmlEntry {
    std::string key, value;
};

/// The "key" and "value" attributes of every <element> in <data>, in order. Throws StorageError if
/// any of the document is at fault.
std::vector<XmlEntry> ParseXmlEntries(std::string_view text);

}  // namespace rune
