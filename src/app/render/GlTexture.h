#pragma once
#include "app/render/GlFunctions.h"
#include "platform/render/TextureImage.h"

namespace app {

// A 2D texture on the GPU, made from a picture. Repeating textures tile (roads, belts);
// clamped ones suit sprites and glyphs.
class GlTexture {
public:
    enum class Wrap { Repeat, Clamp };
    GlTexture(const platform::TextureImage& image, Wrap wrap, bool smooth = true);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void bind(int unit) const;
    GLuint id() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint texture_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace app
