#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// How the game's data files (scenes, templates, resources, the font) are read. A desktop reads
// them from a folder; the phone reads them out of its app package through the app's own
// reader, installed at start-up before the first scene loads.
class AssetFiles {
public:
    virtual ~AssetFiles() = default;
    // The file's whole content; none when it is missing or cannot be read.
    virtual std::optional<std::string> read(const std::filesystem::path& file) const = 0;
    virtual bool exists(const std::filesystem::path& file) const = 0;
};

// Plain files in folders, with the standard library.
const AssetFiles& folderFiles();

// The reader every load goes through, for the whole run of the program: plain files unless
// another was installed. An installed reader outlives every engine that loads through it.
const AssetFiles& assetFiles();
void installAssetFiles(const AssetFiles& files);

}  // namespace platform
