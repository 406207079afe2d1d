/*
 * Holds the values in a map and writes them to an SQLite file. Open closes the earlier save, reads
 * the new one or, if that is damaged, its spare copy, and only then sets the file that Save writes
 * to. Setters mark the map as changed, and Save writes the whole map when the mark is set.
 */
#include "platform/storage/store.h"

#include <filesystem>
#include <optional>

#include <fmt/core.h>

#include "platform/services/notices.h"
#include "platform/storage/save_file.h"

namespace rune {
namespace {

namespace fs = std::filesystem;

/// Made on first use, because other files read the store while their statics are being set up.
SavedValues& Values() {
    static SavedValues values;
    return values;
}

std::optional<SaveFile> file;
bool changed = false;
// True after a failed save that the player has been told of.
bool failing = false;

template <class T>
T Get(std::string_view key, T fallback) {
    const auto found = Values().find(key);
    const T* value = found == Values().end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

void Set(std::string_view key, SavedValues::mapped_type value) {
    const auto [entry, added] = Values().try_emplace(std::string(key));
    // A new entry starts as the int 0, so without the test of added, setting a new key to 0 would
    // pass for no change.
    changed |= added || entry->second != value;
    entry->second = std::move(value);
}

/// Renames a damaged file, with its journal, to a name that is not taken.
void MoveAside(const std::string& path) {
    std::string aside;
    // For save.sqlite this tries save.sqlite.damaged-1, then -2, until a name is free.
    for (int n = 1; aside.empty() || fs::exists(aside); ++n) {
        aside = fmt::format("{}.damaged-{}", path, n);
    }
    // The main file goes last: if a journal cannot be moved, the damaged save is still in place
    // for the next Open to find.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        std::error_code error;
        fs::rename(path + suffix, aside + suffix, error);
        if (error && error != std::errc::no_such_file_or_directory) {
            throw StorageError(path + " is damaged and cannot be moved aside: " + error.message());
        }
    }
}

/// Nothing when the file was damaged.
std::optional<SavedValues> ReadOrMoveAside(const std::string& path) {
    try {
        // The temporary closes its connection before the handler runs, so the file is no longer
        // open here when it is moved.
        return SaveFile(path).Read();
    } catch (const DamagedSave&) {
        MoveAside(path);
        return std::nullopt;
    }
}

void KeepCopy(const std::string& path) {
    // An empty map must not replace a copy that may still hold something.
    if (Values().empty()) return;
    try {
        // The values are not wanted; this only clears a damaged copy out of the way of the write.
        ReadOrMoveAside(path);
        SaveFile(path).Write(Values());
    } catch (const StorageError& error) {
        Notices::Warn("No spare copy of your save could be made.", error.what());
    }
}

}  // namespace

int Store::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Store::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Store::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Store::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Store::HasKey(std::string_view key) {
    return Values().contains(key);
}

void Store::DeleteAll() {
    Values().clear();
    changed = true;
}

bool Store::Save() {
    if (!file || !changed) return true;
    try {
        file->Write(Values());
        changed = failing = false;
    } catch (const StorageError& error) {
        // Warns once for a run of failures. The changed mark stays set, so the next Save tries
        // again.
        if (!failing) Notices::Warn("Your progress could not be saved.", error.what());
        failing = true;
    }
    return !failing;
}

void Store::Open(const std::string& folder) {
    Close();
    const std::string path = folder + "/save.sqlite";
    const std::string copy = folder + "/save.backup.sqlite";
    if (auto saved = ReadOrMoveAside(path)) {
        Values() = std::move(*saved);
        KeepCopy(copy);
    } else {
        Values() = ReadOrMoveAside(copy).value_or(SavedValues{});
        // The damaged file has been moved away, so the values must be written to a new one by the
        // Save below.
        changed = true;
        Notices::Warn(Values().empty() ? "Your save was damaged. Starting afresh."
                                       : "Your save was damaged. An earlier copy was restored.",
                      "The damaged file is kept in " + folder);
    }
    file.emplace(path);
    Save();
}

void Store::Close() {
    Save();
    file.reset();
    Values().clear();
    changed = failing = false;
}

}  // namespace rune
