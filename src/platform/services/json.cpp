/*
 * Converts between JSON text and a JsonObject by way of nlohmann::json, keeping only booleans,
 * strings and numbers.
 */
#include "platform/services/json.h"

#include <nlohmann/json.hpp>

namespace rune {

using nlohmann::json;

std::optional<JsonObject> JsonObject::Parse(std::string_view text) {
    // With exceptions turned off, bad text gives a discarded value, which is not an object either.
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;

    JsonObject object;
    for (const auto& [name, value] : document.items()) {
        if (value.is_boolean()) {
            object.members[name] = value.get<bool>();
        } else if (value.is_string()) {
            object.members[name] = value.get<std::string>();
        } else if (value.is_number_integer() && value.get<int>() == value.get<double>()) {
            object.members[name] = value.get<int>();
        } else if (value.is_number()) {
            object.members[name] = value.get<float>();
        }
    }
    return object;
}

std::string JsonObject::ToText() const {
    json document = json::object();
    for (const auto& member : members) {
        std::visit([&](const auto& value) { document[member.first] = value; }, member.second);
    }
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return document.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace rune
