#pragma once
#include "platform/core/AssetFiles.h"

namespace app {

// The game's data files read through SDL (SDL_RWFromFile): on the phone, names relative to
// the app package's assets folder reach the files packed in it; elsewhere they are plain files.
class PackageFiles final : public platform::AssetFiles {
public:
    std::optional<std::string> read(const std::filesystem::path& file) const override;
    bool exists(const std::filesystem::path& file) const override;
};

}  // namespace app
