/*
 * Turns a level into JSON text and back with a pair of recursive templates that choose a branch by
 * type: records, optionals, arrays, property maps, then plain values. Both walk a record through
 * ForEachKey, so both go by the keys it hands out. Malformed JSON or a value of the wrong type
 * leaves UnserializeFromJson as a FormatError.
 */
#include <nlohmann/json.hpp>

#include "level/editor/formatters.h"

namespace rune::PellmarEditor {
namespace {

using Json = nlohmann::json;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Array = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
Json ToJson(const T& value) {
    Json json;
    if constexpr (Record<T>) {
        ForEachKey(value, [&](const char* key, const auto& field) { json[key] = ToJson(field); });
    } else if constexpr (Optional<T>) {
        // An empty optional stays null, which FromJson reads back as empty in a record's field.
        if (value) json = ToJson(*value);
    } else if constexpr (Array<T>) {
        json = Json::array();
        for (const auto& item : value) json.push_back(ToJson(item));
    } else if constexpr (std::same_as<T, Properties>) {
        json = Json::object();
        for (const auto& [name, property] : value) json[name] = ToJson(property);
    } else {
        json = value;
    }
    return json;
}

template <class T>
void FromJson(const Json& json, T& value) {
    if constexpr (Record<T>) {
        if (!json.is_object()) throw FormatError("expected an object");
        ForEachKey(value, [&](const char* key, auto& field) {
            // Emptied first, so a missing or null key leaves no old value and an array or map is
            // not appended to earlier content.
            field = {};
            // contains() is asked first because operator[] on a const Json needs the key to exist.
            if (json.contains(key) && !json[key].is_null()) FromJson(json[key], field);
        });
    } else if constexpr (Optional<T>) {
        FromJson(json, value.emplace());
    } else if constexpr (Array<T>) {
        // get_ref throws if the value is not an array; UnserializeFromJson turns that into a
        // FormatError.
        for (const Json& item : json.get_ref<const Json::array_t&>())
            FromJson(item, value.emplace_back());
    } else if constexpr (std::same_as<T, Properties>) {
        for (const auto& [name, item] : json.get_ref<const Json::object_t&>())
            FromJson(item, value[name]);
    } else {
        json.get_to(value);
    }
}

}  // namespace

std::string Level::SerializeToJson() {
    PrepareForSerialize();
    return ToJson(*this).dump();
}

Level Level::UnserializeFromJson(std::string_view json, const ShapeMaterials* materials) {
    Level level;
    try {
        FromJson(Json::parse(json), level);
    } catch (const Json::exception& error) {
        throw FormatError(error.what());
    }
    level.PostprocessAfterUnserialize(materials);
    return level;
}

}  // namespace rune::PellmarEditor
