/*
 * Turns an XML text into a list of key and value pairs, and throws at the first fault rather than
 * return a part of them.
 */
#include "platform/storage/xml_entries.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include "platform/storage/storage_error.h"

namespace rune {

std::vector<XmlEntry> ParseXmlEntries(std::string_view text) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw StorageError(fmt::format("{} at byte {}", result.description(), result.offset));
    }
    std::vector<XmlEntry> entries;
    for (const pugi::xml_node element : document.child("data").children("element")) {
        const auto key = element.attribute("key");
        const auto value = element.attribute("value");
        // An attribute that is present but empty is accepted. Elements are counted from one in the
        // message.
        if (!key || !value)
            throw StorageError(
                fmt::format("element {} lacks its key or value", entries.size() + 1));
        entries.push_back({key.value(), value.value()});
    }
    return entries;
}

}  // namespace rune
