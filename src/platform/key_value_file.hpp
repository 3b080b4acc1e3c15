#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

namespace stapelwerk {

using Value = std::variant<double, std::string>;

/// Numbers and texts under keys, in one SQLite file. A write survives a kill of the process.
/// Trouble with the disk never stops the game: what cannot be saved is kept in memory and tried
/// again with the next write, and `warnings` gets one line. A file that can be read but not
/// written is read, and left as it is.
class KeyValueFile {
public:
    /// With an empty path nothing is saved. A damaged file is moved aside.
    KeyValueFile(const std::filesystem::path& file, std::ostream& warnings);
    ~KeyValueFile();
    KeyValueFile(const KeyValueFile&) = delete;
    KeyValueFile& operator=(const KeyValueFile&) = delete;

    std::optional<Value> read(const std::string& key) const;
    std::map<std::string, Value> readAll() const;
    void write(const std::string& key, Value value);
    /// All that `writes` writes is saved together or not at all.
    void transaction(const std::function<void()>& writes);

private:
    class Database;

    void open(const std::filesystem::path& file);
    void openWritable(const std::filesystem::path& file);
    void save();
    void warnOnce(const std::string& reason);

    std::ostream& warnings_;
    std::unique_ptr<Database> database_;
    /// What the file holds where it cannot be written.
    std::map<std::string, Value> stored_;
    std::map<std::string, Value> unsaved_;
    bool isInTransaction_ = false;
    bool hasWarned_ = false;
};

} // namespace stapelwerk
