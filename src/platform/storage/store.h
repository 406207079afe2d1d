#pragma once

#include <string>
#include <string_view>

namespace rune {

/// The player's key-value store. Values live in memory, and Save commits them to the open file, if
/// there is one. A key that holds another type reads as its default.
class Store {
public:
    /// Begins every key that the outside services keep for themselves.
    static constexpr const char* SERVICE_PREFIX = "service/";

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteAll();
    /// All or nothing. A failure is reported to the player, and the next save tries again.
    static bool Save();

    /// Replaces the values by those of the save in `folder`. Throws StorageError.
    static void Open(const std::string& folder);
    /// Saves, lets go of the file and forgets every value.
    static void Close();
};

}  // namespace rune
