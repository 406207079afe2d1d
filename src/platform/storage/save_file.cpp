#include "platform/storage/save_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include <fmt/core.h>

namespace rune {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Null when it fails, with the reason left on the connection.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// Numbers wider than the store's are held at its ends, as the sums that make them saturate, rather
/// than cut down to whatever their low bits say.
SavedValues::mapped_type ValueAt(sqlite3_stmt* row, int column) {
    using Whole = std::numeric_limits<int>;
    using Fraction = std::numeric_limits<float>;
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column),
                                                              Whole::min(), Whole::max()));
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(row, column);
            return static_cast<float>(
                std::isfinite(number)
                    ? std::clamp<double>(number, Fraction::lowest(), Fraction::max())
                    : number);
        }
        default: return TextAt(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()),
                             nullptr);
}

/// An address under which SQLite reads the file without making its helper files beside it.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) uri += fmt::format("%{:02x}", c);
    return uri + "?immutable=1";
}

}  // namespace

void SaveFile::Closer::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

SavedValues SaveFile::Read() {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error == std::errc::no_such_file_or_directory) return {};
    if (!error && size == 0) throw DamagedSave(path + ": the file is empty");

    const auto folder = std::filesystem::absolute(path).parent_path();
    if (access(folder.c_str(), W_OK) == 0 || std::filesystem::exists(path + "-wal", error)) {
        Connect(path, SQLITE_OPEN_READWRITE);
    } else {
        Connect(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    }
    // Should the file prove damaged, closing it must leave it as it was found.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    SavedValues values = ReadRows();
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    database.reset();
    return values;
}

void SaveFile::Write(const SavedValues& values) {
    try {
        if (!database) ConnectForWriting();
        Execute(
            "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value) "
            "WITHOUT ROWID; DELETE FROM store");
        WriteRows(values);
        Execute("COMMIT");
    } catch (const StorageError&) {
        // Closing rolls back, and lets the next try find a folder that has been mended meanwhile.
        database.reset();
        throw;
    }
}

void SaveFile::Connect(const std::string& name, int flags) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    database.reset(opened);
    Check(result);
}

void SaveFile::ConnectForWriting() {
    Connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
}

void SaveFile::Execute(const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

void SaveFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const std::string message = path + ": " + sqlite3_errstr(result);
    // Our statements are fixed, so a plain error means that the tables are not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedSave(message);
    }
    throw StorageError(message);
}

SavedValues SaveFile::ReadRows() {
    const auto query = [this](const char* sql) {
        Statement statement = Prepare(database.get(), sql);
        if (!statement) Check(sqlite3_errcode(database.get()));
        return statement;
    };
    const auto next = [this](const Statement& statement) {
        const int result = sqlite3_step(statement.get());
        Check(result);
        return result == SQLITE_ROW;
    };

    const Statement verdict = query("PRAGMA integrity_check");
    if (!next(verdict) || TextAt(verdict.get(), 0) != "ok") Check(SQLITE_CORRUPT);

    SavedValues values;
    // The very first save may have been cut short before it made the table.
    if (!next(query("SELECT 1 FROM sqlite_schema"))) return values;
    for (const Statement row = query("SELECT key, value FROM store"); next(row);) {
        values[TextAt(row.get(), 0)] = ValueAt(row.get(), 1);
    }
    return values;
}

void SaveFile::WriteRows(const SavedValues& values) {
    const Statement insert = Prepare(database.get(), "INSERT INTO store VALUES(?, ?)");
    if (!insert) Check(sqlite3_errcode(database.get()));
    for (const auto& [key, value] : values) {
        Check(Bind(insert.get(), 1, key));
        Check(std::visit([&](const auto& held) { return Bind(insert.get(), 2, held); }, value));
        Check(sqlite3_step(insert.get()));
        sqlite3_reset(insert.get());
    }
}

}  // namespace rune
