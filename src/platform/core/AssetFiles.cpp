/*
 * Reads whole files through the standard library and keeps the one process-wide pointer that
 * decides which reader assetFiles() hands out. The pointer is looked at on each call, so an
 * installation affects only the calls made after it.
 */
#include "platform/core/AssetFiles.h"

#include <fstream>
#include <iterator>

namespace platform {

namespace {

class FolderFiles final : public AssetFiles {
public:
    std::optional<std::string> read(const std::filesystem::path& file) const override {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        // A plain file in one read of its size; what has no size (a pipe) a character at a time.
        std::string content;
        // With an error code file_size reports failure instead of throwing, and the append below
        // then reads everything.
        std::error_code error;
        if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error) {
            content.resize(static_cast<std::size_t>(size));
            in.read(content.data(), static_cast<std::streamsize>(size));
            // gcount is what really arrived, so a file that shrank after it was measured leaves no
            // zero bytes at the end.
            content.resize(static_cast<std::size_t>(in.gcount()));
        }
        content.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return content;
    }
    bool exists(const std::filesystem::path& file) const override {
        std::error_code error;
        return std::filesystem::is_regular_file(file, error);
    }
};

const AssetFiles* installed = nullptr;  // none: plain files

}  // namespace

const AssetFiles& folderFiles() {
    static const FolderFiles files;
    return files;
}

const AssetFiles& assetFiles() { return installed ? *installed : folderFiles(); }

// Only the address is kept, so the reader passed in must stay alive.
void installAssetFiles(const AssetFiles& files) { installed = &files; }

}  // namespace platform
