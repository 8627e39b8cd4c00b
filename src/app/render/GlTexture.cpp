#include "app/render/GlTexture.h"

namespace app {

GlTexture::GlTexture(const platform::TextureImage& image, Wrap wrap, bool smooth)
    : width_(image.width), height_(image.height) {
    gl::glGenTextures(1, &texture_);
    gl::glBindTexture(GL_TEXTURE_2D, texture_);
    gl::glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.rgba.data());
    const GLint edge = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
    if (smooth) {
        // Filtered within the nearest level of detail: blending two levels as well doubles the
        // reads, which a software rasteriser pays in every textured pixel, for a blur between
        // levels these flat-coloured pictures do not need.
        gl::glGenerateMipmap(GL_TEXTURE_2D);
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        gl::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
}

GlTexture::~GlTexture() { gl::glDeleteTextures(1, &texture_); }

void GlTexture::bind(int unit) const {
    gl::glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    gl::glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace app
