#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The folder of the game's scene data: ROBOCAR_ASSETS if set, else the source tree's assets.
std::filesystem::path assetsDir();

// The user's data folder: the command-line option wins, then ROBOCAR_DATA_DIR, then
// $XDG_DATA_HOME/robocar-patrol, then ~/.local/share/robocar-patrol.
std::filesystem::path dataDir(const std::optional<std::string>& commandLineOverride);

}  // namespace app
