#pragma once
#include <memory>

#include "app/render/GlShader.h"
#include "app/render/GlTexture.h"

namespace app {

// A rectangle on screen in pixels, from the top-left corner of the window.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

// A part of a texture, in 0..1 texture coordinates, v from the top row.
struct TextureRect {
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

struct Rgba {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};

// Flat, tinted, alpha-blended quads over the 3D view: what the UI and overlays draw with.
// Call begin() once per pass with the window's size, then any number of draws.
class TexturedQuads {
public:
    explicit TexturedQuads(GlDialect dialect);
    ~TexturedQuads();
    TexturedQuads(const TexturedQuads&) = delete;
    TexturedQuads& operator=(const TexturedQuads&) = delete;

    void begin(int viewportWidth, int viewportHeight);
    // TEXTURE none draws the tint alone.
    void draw(const GlTexture* texture, const PixelRect& where, const Rgba& tint,
              const TextureRect& part = {});
    void end();

private:
    GlProgram program_;
    GlTexture white_;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    GLint rectUniform_ = -1;
    GLint partUniform_ = -1;
    GLint tintUniform_ = -1;
    GLint viewportUniform_ = -1;
};

}  // namespace app
