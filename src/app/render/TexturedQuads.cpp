/*
 * Draws one screen rectangle per call by stretching a shared unit square in the vertex shader, so
 * no vertex data is uploaded after construction. begin() sets the program, the blending and the
 * vertex array that draw() relies on; end() undoes the blending and the array binding. Later
 * rectangles cover earlier ones, since depth testing is off.
 */
#include "app/render/TexturedQuads.h"

namespace app {

namespace {

// Pixels become clip coordinates with y turned over: in an 800 by 600 window, pixel (200, 0) lands
// at (-0.5, 1), on the top edge.
const char* vertexSource = R"(
layout(location = 0) in vec2 corner;
uniform vec4 rect;      // x, y, width, height in pixels from the top left
uniform vec4 part;      // u0, v0, u1, v1
uniform vec2 viewport;
out vec2 uv;
void main() {
    vec2 pixel = rect.xy + corner * rect.zw;
    gl_Position = vec4(pixel.x / viewport.x * 2.0 - 1.0, 1.0 - pixel.y / viewport.y * 2.0, 0.0, 1.0);
    uv = mix(part.xy, part.zw, corner);
}
)";

const char* fragmentSource = R"(
in vec2 uv;
uniform sampler2D image;
uniform vec4 tint;
out vec4 colour;
void main() { colour = texture(image, uv) * tint; }
)";

// White leaves the tint unchanged when the shader multiplies the two, so untextured quads need no
// shader of their own.
platform::TextureImage whitePixel() {
    platform::TextureImage image(1, 1);
    for (auto& channel : image.rgba) channel = 255;
    return image;
}

}  // namespace

TexturedQuads::TexturedQuads(GlDialect dialect)
    : program_(dialect, vertexSource, fragmentSource),
      white_(whitePixel(), GlTexture::Wrap::Clamp, false) {
    // In this order the four corners form a triangle strip that covers the unit square.
    const float corners[] = {0, 0, 1, 0, 0, 1, 1, 1};
    gl::glGenVertexArrays(1, &vertexArray_);
    gl::glBindVertexArray(vertexArray_);
    gl::glGenBuffers(1, &buffer_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    gl::glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    gl::glEnableVertexAttribArray(0);
    gl::glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    gl::glBindVertexArray(0);
    rectUniform_ = program_.uniform("rect");
    partUniform_ = program_.uniform("part");
    tintUniform_ = program_.uniform("tint");
    viewportUniform_ = program_.uniform("viewport");
}

TexturedQuads::~TexturedQuads() {
    gl::glDeleteBuffers(1, &buffer_);
    gl::glDeleteVertexArrays(1, &vertexArray_);
}

void TexturedQuads::begin(int viewportWidth, int viewportHeight) {
    program_.use();
    gl::glUniform1i(program_.uniform("image"), 0);
    gl::glUniform2f(viewportUniform_, static_cast<float>(viewportWidth),
                    static_cast<float>(viewportHeight));
    // end() leaves depth testing and culling off, so a later pass that needs them must enable them
    // itself.
    gl::glDisable(GL_DEPTH_TEST);
    gl::glDisable(GL_CULL_FACE);
    gl::glEnable(GL_BLEND);
    gl::glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl::glBindVertexArray(vertexArray_);
}

void TexturedQuads::draw(const GlTexture* texture, const PixelRect& where, const Rgba& tint,
                         const TextureRect& part) {
    (texture ? *texture : white_).bind(0);
    gl::glUniform4f(rectUniform_, where.x, where.y, where.width, where.height);
    gl::glUniform4f(partUniform_, part.u0, part.v0, part.u1, part.v1);
    gl::glUniform4f(tintUniform_, tint.r, tint.g, tint.b, tint.a);
    gl::glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void TexturedQuads::end() {
    gl::glBindVertexArray(0);
    gl::glDisable(GL_BLEND);
}

}  // namespace app
