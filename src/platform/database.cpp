#include "platform/database.hpp"

namespace stapelwerk {
namespace {

/// Leaves a statement ready for its next use, and holding no lock.
using InUse = Owned<sqlite3_stmt, sqlite3_reset>;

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

} // namespace

KeyValueFile::Database::Database(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(file.c_str(), &connection);
    connection_.reset(connection);
    check(opened);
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
    std::map<std::string, Value> values;
    const Statement select = prepare("SELECT key, value FROM properties");
    while (sqlite3_step(select.get()) == SQLITE_ROW) {
        values[textIn(select.get(), 0)] = valueIn(select.get(), 1);
    }
    return values;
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
