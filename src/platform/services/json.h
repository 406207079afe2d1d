#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace rune {

/// A JSON object of plain values, which is all that the services exchange.
struct JsonObject {
    using Value = std::variant<bool, int, float, std::string>;

    std::map<std::string, Value, std::less<>> members;

    /// Nothing unless the text is a JSON object. Members that are not plain values are left out.
    static std::optional<JsonObject> Parse(std::string_view text);
    /// On one line.
    std::string ToText() const;

    /// `fallback` when the member is missing or of another type.
    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        const auto found = members.find(name);
        const T* value = found == members.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }
};

}  // namespace rune
