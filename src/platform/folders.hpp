#pragma once

#include <filesystem>

namespace stapelwerk {

/// Beside the program in a build tree, in ../share when installed. Throws if it is in neither.
std::filesystem::path assetFolder();

/// The game's own folder in the user's XDG data folder. It may not exist yet.
std::filesystem::path dataFolder();

inline constexpr const char* progressFileName = "progress.sqlite";

} // namespace stapelwerk
