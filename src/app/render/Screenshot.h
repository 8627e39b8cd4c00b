#pragma once
#include <filesystem>

#include "app/render/UiPass.h"
#include "platform/render/TextureImage.h"

namespace app {

// What the frame drew, read back before it is shown; rows from the top.
platform::TextureImage readFrame(const Viewport& viewport);

// Writes a picture as PNG; false when the file cannot be written.
bool writePng(const platform::TextureImage& image, const std::filesystem::path& file);

}  // namespace app
