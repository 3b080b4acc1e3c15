#pragma once

#include "base/owned.hpp"
#include "platform/key_value_file.hpp"

#include <sqlite3.h>

#include <stdexcept>

namespace stapelwerk {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(int resultCode)
        : std::runtime_error(sqlite3_errstr(resultCode)), code(resultCode) {}

    bool meansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

    int code;
};

/// The table behind a KeyValueFile. Opening and writing throw DatabaseError.
class KeyValueFile::Database {
public:
    /// Fails with SQLITE_READONLY, before reading anything, where the file cannot be written.
    explicit Database(const std::filesystem::path& file);

    /// Every row of a file that cannot be written, which is left as it is.
    static std::map<std::string, Value> readWithoutWriting(const std::filesystem::path& file);

    std::optional<Value> read(const std::string& key);
    std::map<std::string, Value> readAll();
    /// In one transaction.
    void write(const std::map<std::string, Value>& values);

private:
    using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

    void checkIntegrity();
    void useWriteAheadLog();
    Statement prepare(const char* sql);
    int execute(const char* sql);

    Owned<sqlite3, sqlite3_close> connection_;
    Statement select_;
    Statement replace_;
};

} // namespace stapelwerk
