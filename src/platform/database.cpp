#include "platform/database.hpp"

#include <string_view>

namespace stapelwerk {
namespace {

/// Leaves a statement ready for its next use, and holding no lock.
using InUse = Owned<sqlite3_stmt, sqlite3_reset>;
using Connection = Owned<sqlite3, sqlite3_close>;

void check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) {
        throw DatabaseError(result);
    }
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string textIn(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text == nullptr ? "" : reinterpret_cast<const char*>(text);
}

Value valueIn(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        return sqlite3_column_double(row, column);
    }
    return textIn(row, column);
}

Connection connect(const std::string& name, int flags) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    Connection owned(connection);
    check(opened);
    return owned;
}

/// `file` as a URI, escaping what would mean something else there.
std::string uriOf(const std::filesystem::path& file, const char* parameter) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char character : file.string()) {
        if (character == '?' || character == '#' || character == '%') {
            const auto code = static_cast<unsigned char>(character);
            uri += {'%', digits[code / 16], digits[code % 16]};
        } else {
            uri += character;
        }
    }
    return uri + '?' + parameter;
}

std::map<std::string, Value> rowsIn(sqlite3* connection) {
    sqlite3_stmt* select = nullptr;
    check(
        sqlite3_prepare_v2(connection, "SELECT key, value FROM properties", -1, &select, nullptr));
    const Owned<sqlite3_stmt, sqlite3_finalize> selected(select);
    std::map<std::string, Value> values;
    while (sqlite3_step(select) == SQLITE_ROW) {
        values[textIn(select, 0)] = valueIn(select, 1);
    }
    return values;
}

} // namespace

KeyValueFile::Database::Database(const std::filesystem::path& file)
    : connection_(connect(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
    sqlite3* connection = connection_.get();
    // SQLite would read such a file anyway, and make the log and its index beside it with the
    // file's mode, which would keep the game from saving after the file is made writable again.
    if (sqlite3_db_readonly(connection, "main") == 1) {
        throw DatabaseError(SQLITE_READONLY);
    }
    sqlite3_busy_timeout(connection, 2000);

    // Closing must not touch the files of a database that turns out to be damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    checkIntegrity();
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    useWriteAheadLog();
    check(execute("CREATE TABLE IF NOT EXISTS properties (key TEXT PRIMARY KEY, value NOT NULL) "
                  "WITHOUT ROWID"));
    select_ = prepare("SELECT value FROM properties WHERE key = ?");
    replace_ = prepare("REPLACE INTO properties (key, value) VALUES (?, ?)");
    // From here on frames are waiting; what another instance holds up is saved later.
    sqlite3_busy_timeout(connection, 20);
}

void KeyValueFile::Database::checkIntegrity() {
    const Statement verdict = prepare("PRAGMA quick_check");
    check(sqlite3_step(verdict.get()));
    if (textIn(verdict.get(), 0) != "ok") {
        throw DatabaseError(SQLITE_CORRUPT);
    }
}

// So set up, a write never waits for the disk: the log is synced and merged when the game ends.
void KeyValueFile::Database::useWriteAheadLog() {
    const auto setUp = [this] {
        return execute("PRAGMA synchronous = NORMAL; PRAGMA page_size = 1024; "
                       "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
    };
    // Changing the mode does not wait for another instance that is doing the same.
    int result = setUp();
    for (int tries = 0; result == SQLITE_BUSY && tries < 100; ++tries) {
        sqlite3_sleep(10);
        result = setUp();
    }
    check(result);
}

std::optional<Value> KeyValueFile::Database::read(const std::string& key) {
    const InUse select(select_.get());
    bindText(select.get(), 1, key);
    if (sqlite3_step(select.get()) != SQLITE_ROW) {
        return std::nullopt;
    }
    return valueIn(select.get(), 0);
}

std::map<std::string, Value> KeyValueFile::Database::readAll() {
    return rowsIn(connection_.get());
}

// Reading the log takes its index beside it, which a read-only connection makes if it is missing,
// again with the file's mode. Without a log the file alone is the whole truth, and is read so.
std::map<std::string, Value>
KeyValueFile::Database::readWithoutWriting(const std::filesystem::path& file) {
    const auto rowsReadWith = [&](const char* parameter) {
        return rowsIn(
            connect(uriOf(file, parameter), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
    };
    std::error_code noLog;
    const auto logSize = std::filesystem::file_size(file.string() + "-wal", noLog);
    if (!noLog && logSize > 0) {
        try {
            return rowsReadWith("mode=ro");
        } catch (const DatabaseError&) {
            // A folder that cannot take the index still leaves the file itself to read.
        }
    }
    return rowsReadWith("immutable=1");
}

void KeyValueFile::Database::write(const std::map<std::string, Value>& values) {
    check(execute("BEGIN IMMEDIATE"));
    try {
        for (const auto& [key, value] : values) {
            const InUse replace(replace_.get());
            bindText(replace.get(), 1, key);
            if (const auto* number = std::get_if<double>(&value)) {
                sqlite3_bind_double(replace.get(), 2, *number);
            } else {
                bindText(replace.get(), 2, std::get<std::string>(value));
            }
            check(sqlite3_step(replace.get()));
        }
        check(execute("COMMIT"));
    } catch (const DatabaseError&) {
        execute("ROLLBACK");
        throw;
    }
}

KeyValueFile::Database::Statement KeyValueFile::Database::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

int KeyValueFile::Database::execute(const char* sql) {
    return sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
}

} // namespace stapelwerk
