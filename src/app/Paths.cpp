/*
 * Chooses the folders for the game's data and for the saved game from overrides, environment
 * variables and the platform's defaults.
 */
#include "app/Paths.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace app {

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next choice is tried.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::filesystem::path desktopDataDir() {
    if (auto dir = environment("ROBOCAR_DATA_DIR")) return *dir;
    if (auto xdg = environment("XDG_DATA_HOME"))
        return std::filesystem::path(*xdg) / "robocar-patrol";
    // Without HOME the folder lies under the working directory.
    return std::filesystem::path(environment("HOME").value_or(".")) / ".local" / "share" /
           "robocar-patrol";
}

std::optional<std::filesystem::path> phoneDataDir() {
    char* path = SDL_GetPrefPath("robocar-patrol", "robocar-patrol");
    if (!path) return std::nullopt;
    // Copied before SDL's own string is freed.
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

}  // namespace

std::filesystem::path assetsDir() {
#ifdef __ANDROID__
    // Empty, so joined names stay relative to the package's root.
    return {};
#else
    return environment("ROBOCAR_ASSETS").value_or(ROBOCAR_ASSETS_DIR);
#endif
}

std::filesystem::path dataDir(const std::optional<std::string>& commandLineOverride,
                              DataFolderRule rule) {
    if (commandLineOverride) return *commandLineOverride;
    if (rule == DataFolderRule::Desktop) return desktopDataDir();
    if (auto folder = phoneDataDir()) return *folder;
    // Getting no folder from SDL is not fatal; the desktop rule takes over.
    platform::logLine(std::string("the app's data folder is not known (") + SDL_GetError() +
                      "); saving under " + desktopDataDir().string());
    return desktopDataDir();
}

}  // namespace app
