/*
 * Finds the folder with the assets from where the running program lies, and the folder for saved
 * data from the environment, without creating either.
 */
#include "platform/folders.hpp"

#include <cstdlib>
#include <stdexcept>

namespace stapelwerk {
namespace {

std::filesystem::path pathIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr ? "" : value;
}

} // namespace

std::filesystem::path assetFolder() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = (program / STAPELWERK_INSTALLED_ASSETS).lexically_normal();
    for (const auto& folder : {program / "assets", installed}) {
        if (std::filesystem::is_directory(folder / "clips")) {
            return folder;
        }
    }
    throw std::runtime_error("cannot find the pictures and sounds in " + installed.string());
}

std::filesystem::path dataFolder() {
    const auto chosen = pathIn("XDG_DATA_HOME");
    // The XDG rules call for relative paths to be ignored, so only an absolute value is taken as
    // it stands.
    return (chosen.is_absolute() ? chosen : pathIn("HOME") / ".local/share") / "stapelwerk";
}

} // namespace stapelwerk
