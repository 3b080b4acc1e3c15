/*
 * Creates a uniquely named folder and removes it with its contents at the end of its life.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace stapelwerk {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "stapelwerk-XXXXXX";
        // mkdtemp writes the final name over the X's, so the pattern must be writable.
        path = mkdtemp(pattern.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

} // namespace stapelwerk
