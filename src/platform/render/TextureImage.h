#pragma once
#include <cstdint>
#include <vector>

namespace platform {

// An RGBA picture, rows from the top, 8 bits a channel: what a texture is before the window
// uploads it.
struct TextureImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    TextureImage() = default;
    TextureImage(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h) * 4) {}
    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

}  // namespace platform
