/*
 * Copies the drawn framebuffer into an image whose rows run from the top, and encodes such images
 * as PNG.
 */
#include "app/render/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>

#include "app/render/GlFunctions.h"

namespace app {

platform::TextureImage readFrame(const Viewport& viewport) {
    platform::TextureImage image(viewport.width, viewport.height);
    gl::glPixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::glReadPixels(0, 0, viewport.width, viewport.height, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
    // GL reads from the bottom row up.
    const std::size_t row = static_cast<std::size_t>(viewport.width) * 4;
    // Each row trades places with its mirror, so half the height is enough: of 5 rows, 0 and 1
    // swap with 4 and 3, and 2 stays.
    for (int y = 0; y < viewport.height / 2; ++y)
        std::swap_ranges(image.at(0, y), image.at(0, y) + row,
                         image.at(0, viewport.height - 1 - y));
    // Blending can leave alpha below 255, which would make the saved picture see-through.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

bool writePng(const platform::TextureImage& image, const std::filesystem::path& file) {
    return stbi_write_png(file.string().c_str(), image.width, image.height, 4,
                          image.rgba.data(), image.width * 4) != 0;
}

}  // namespace app
