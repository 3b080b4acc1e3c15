/*
 * Keeps keyed values in a database file and holds in memory what has not reached it yet. Writes go
 * into unsaved_, and save() sends that whole map at once, clearing it only on success. Reads look
 * in unsaved_ first, then in stored_, which is filled when the file cannot be opened for writing,
 * and last in the database.
 */
#include "platform/key_value_file.hpp"

#include "platform/database.hpp"

#include <utility>

namespace stapelwerk {
namespace {

// Takes the first free name: .damaged, .damaged2, .damaged3. The -wal and -shm files move along
// under matching names, since SQLite finds them by the main file's name and could take the old
// ones for the new file's.
std::string moveAside(const std::string& file) {
    std::string aside = file + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = file + ".damaged" + std::to_string(number);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file + suffix)) {
            std::filesystem::rename(file + suffix, aside + suffix);
        }
    }
    return aside;
}

} // namespace

KeyValueFile::KeyValueFile(const std::filesystem::path& file, std::ostream& warnings)
    : warnings_(warnings) {
    try {
        if (!file.empty()) {
            open(std::filesystem::absolute(file));
        }
    } catch (const std::runtime_error& error) {
        warnOnce(error.what());
    }
}

KeyValueFile::~KeyValueFile() {
    save();
}

void KeyValueFile::open(const std::filesystem::path& file) {
    try {
        std::filesystem::create_directories(file.parent_path());
        openWritable(file);
    } catch (const std::runtime_error& error) {
        warnOnce(error.what());
        // The wins so far are still there to see and to play on from.
        stored_ = Database::readWithoutWriting(file);
    }
}

void KeyValueFile::openWritable(const std::filesystem::path& file) {
    try {
        database_ = std::make_unique<Database>(file);
    } catch (const DatabaseError& error) {
        if (!error.meansDamage()) {
            throw;
        }
        const std::string aside = moveAside(file);
        warnings_ << "stapelwerk: the saved progress was damaged; it is kept as " << aside << '\n';
        database_ = std::make_unique<Database>(file);
    }
}

std::optional<Value> KeyValueFile::read(const std::string& key) const {
    for (const auto* held : {&unsaved_, &stored_}) {
        if (const auto found = held->find(key); found != held->end()) {
            return found->second;
        }
    }
    return database_ ? database_->read(key) : std::nullopt;
}

std::map<std::string, Value> KeyValueFile::readAll() const {
    auto values = unsaved_;
    // Both insert and merge keep a key that is already there, so the newest value wins.
    values.insert(stored_.begin(), stored_.end());
    if (database_) {
        values.merge(database_->readAll());
    }
    return values;
}

void KeyValueFile::write(const std::string& key, Value value) {
    unsaved_[key] = std::move(value);
    save();
}

void KeyValueFile::transaction(const std::function<void()>& writes) {
    // write() calls save() each time; the flag holds those calls back so that the batch goes into
    // one Database::write.
    isInTransaction_ = true;
    writes();
    isInTransaction_ = false;
    save();
}

void KeyValueFile::save() {
    if (!database_ || unsaved_.empty() || isInTransaction_) {
        return;
    }
    try {
        database_->write(unsaved_);
        unsaved_.clear();
    } catch (const DatabaseError& error) {
        // Another connection holds the file for the moment. The values stay in unsaved_ for the
        // next attempt, so this is no reason to warn.
        if (error.code != SQLITE_BUSY) {
            warnOnce(error.what());
        }
    }
}

void KeyValueFile::warnOnce(const std::string& reason) {
    if (!std::exchange(hasWarned_, true)) {
        warnings_ << "stapelwerk: progress cannot be saved: " << reason << '\n';
    }
}

} // namespace stapelwerk
