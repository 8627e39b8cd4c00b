/*
 * Works out the folders the game reads from and saves to, out of the command line, environment
 * variables and SDL. The helpers return an empty optional when a source has no usable answer, so
 * their callers fall through to the next one in order.
 */
#include "app/Paths.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace app {

namespace {

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so an empty ROBOCAR_DATA_DIR falls through to
    // XDG_DATA_HOME.
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

// A folder variable as the XDG rule reads them: a relative path is no value at all.
std::optional<std::filesystem::path> absoluteFolder(const char* name) {
    auto value = environment(name);
    if (!value || !std::filesystem::path(*value).is_absolute()) return std::nullopt;
    return std::filesystem::path(*value);
}

std::filesystem::path desktopDataDir() {
    // Unlike the two folder variables below, this one is taken even when it is relative.
    if (auto dir = environment("ROBOCAR_DATA_DIR")) return *dir;
    if (auto xdg = absoluteFolder("XDG_DATA_HOME")) return *xdg / "robocar-patrol";
    const std::filesystem::path underHome =
        std::filesystem::path(".local") / "share" / "robocar-patrol";
    if (auto home = absoluteFolder("HOME")) return *home / underHome;
    // With an error_code, current_path returns an empty path on failure instead of throwing, which
    // leaves the relative .local/share/robocar-patrol.
    std::error_code unknown;
    const std::filesystem::path here = std::filesystem::current_path(unknown) / underHome;
    platform::logLine(
        "no home folder is known (HOME is not set to a full path); the save goes to " +
        here.string());
    return here;
}

std::optional<std::filesystem::path> phoneDataDir() {
    char* path = SDL_GetPrefPath("robocar-patrol", "robocar-patrol");
    if (!path) return std::nullopt;
    std::filesystem::path folder(path);
    // SDL allocated this string, and the path holds its own copy by now.
    SDL_free(path);
    return folder;
}

}  // namespace

std::filesystem::path assetsDir() {
#ifdef __ANDROID__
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
    platform::logLine(std::string("the app's data folder is not known (") + SDL_GetError() +
                      "); saving under " + desktopDataDir().string());
    return desktopDataDir();
}

}  // namespace app
