#include "app/PackageFiles.h"

#include <SDL.h>

namespace app {

std::optional<std::string> PackageFiles::read(const std::filesystem::path& file) const {
    SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!in) return std::nullopt;
    std::string content;
    char buffer[16384];
    std::size_t got = 0;
    while ((got = SDL_RWread(in, buffer, 1, sizeof buffer)) > 0) content.append(buffer, got);
    // A short read that is not the end of the file is an error SDL reports by name.
    const bool failed = SDL_RWtell(in) < SDL_RWsize(in);
    SDL_RWclose(in);
    if (failed) return std::nullopt;
    return content;
}

bool PackageFiles::exists(const std::filesystem::path& file) const {
    SDL_RWops* in = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!in) return false;
    SDL_RWclose(in);
    return true;
}

}  // namespace app
