#include "app/Paths.h"

#include <cstdlib>

namespace app {

namespace {
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}
}  // namespace

std::filesystem::path assetsDir() {
    return environment("ROBOCAR_ASSETS").value_or(ROBOCAR_ASSETS_DIR);
}

std::filesystem::path dataDir(const std::optional<std::string>& commandLineOverride) {
    if (commandLineOverride) return *commandLineOverride;
    if (auto dir = environment("ROBOCAR_DATA_DIR")) return *dir;
    if (auto xdg = environment("XDG_DATA_HOME"))
        return std::filesystem::path(*xdg) / "robocar-patrol";
    return std::filesystem::path(environment("HOME").value_or(".")) / ".local" / "share" /
           "robocar-patrol";
}

}  // namespace app
