#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The folder of the game's scene data: ROBOCAR_ASSETS if set, else the source tree's assets.
// The phone reads its data out of the app package, by names relative to the package's root.
std::filesystem::path assetsDir();

// Which rule picks the saved game's folder: the phone keeps it in the app's private storage,
// a desktop where its players have always found it.
enum class DataFolderRule { Desktop, Phone };
#ifdef __ANDROID__
inline constexpr DataFolderRule thisDevice = DataFolderRule::Phone;
#else
inline constexpr DataFolderRule thisDevice = DataFolderRule::Desktop;
#endif

// The user's data folder: the command-line option wins. Then on the phone the app's own
// folder, which SDL names (SDL_GetPrefPath) and creates; on a desktop ROBOCAR_DATA_DIR, then
// $XDG_DATA_HOME/robocar-patrol, then ~/.local/share/robocar-patrol (a relative XDG_DATA_HOME
// or HOME counts as unset). With no home known, the current folder takes its place, and one
// log line says where the save goes.
std::filesystem::path dataDir(const std::optional<std::string>& commandLineOverride,
                              DataFolderRule rule = thisDevice);

}  // namespace app
