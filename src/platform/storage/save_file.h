#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/storage/storage_error.h"

struct sqlite3;

namespace rune {

using SavedValues = std::map<std::string, std::variant<int, float, std::string>, std::less<>>;

/// The file was read, and is not a sound save.
struct DamagedSave : StorageError {
    using StorageError::StorageError;
};

/// An SQLite file of named values. Every operation throws StorageError.
class SaveFile {
public:
    explicit SaveFile(std::string path) : path(std::move(path)) {}

    /// Nothing, when there is no file yet.
    SavedValues Read();
    /// Replaces the contents in one transaction.
    void Write(const SavedValues& values);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    void Connect(const std::string& name, int flags);
    void ConnectForWriting();
    void Execute(const char* sql);
    void Check(int result) const;
    SavedValues ReadRows();
    void WriteRows(const SavedValues& values);

    std::string path;
    std::unique_ptr<sqlite3, Closer> database;
};

}  // namespace rune
