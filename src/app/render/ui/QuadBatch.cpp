#include "app/render/ui/QuadBatch.h"

namespace app {

namespace {

const char* vertexSource = R"(
layout(location = 0) in vec3 pixel;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 tint;
uniform vec2 viewport;
out vec2 uv;
out vec4 shade;
void main() {
    gl_Position = vec4(pixel.x / viewport.x * 2.0 - 1.0, 1.0 - pixel.y / viewport.y * 2.0, pixel.z, 1.0);
    uv = texel;
    shade = tint;
}
)";

const char* fragmentSource = R"(
in vec2 uv;
in vec4 shade;
uniform sampler2D image;
out vec4 colour;
void main() { colour = texture(image, uv) * shade; }
)";

constexpr int floatsPerVertex = 9;

platform::TextureImage whitePixel() {
    platform::TextureImage image(1, 1);
    for (auto& channel : image.rgba) channel = 255;
    return image;
}

}  // namespace

QuadBatch::QuadBatch(GlDialect dialect)
    : program_(dialect, vertexSource, fragmentSource),
      white_(whitePixel(), GlTexture::Wrap::Clamp, false) {
    gl::glGenVertexArrays(1, &vertexArray_);
    gl::glBindVertexArray(vertexArray_);
    gl::glGenBuffers(1, &buffer_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = floatsPerVertex * sizeof(float);
    gl::glEnableVertexAttribArray(0);
    gl::glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl::glEnableVertexAttribArray(1);
    gl::glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
    gl::glEnableVertexAttribArray(2);
    gl::glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(5 * sizeof(float)));
    gl::glBindVertexArray(0);
    viewportUniform_ = program_.uniform("viewport");
}

QuadBatch::~QuadBatch() {
    gl::glDeleteBuffers(1, &buffer_);
    gl::glDeleteVertexArrays(1, &vertexArray_);
}

void QuadBatch::begin(int viewportWidth, int viewportHeight) {
    viewportHeight_ = viewportHeight;
    program_.use();
    gl::glUniform1i(program_.uniform("image"), 0);
    gl::glUniform2f(viewportUniform_, static_cast<float>(viewportWidth),
                    static_cast<float>(viewportHeight));
    gl::glDisable(GL_DEPTH_TEST);
    gl::glDisable(GL_CULL_FACE);
    gl::glEnable(GL_BLEND);
    gl::glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl::glBindVertexArray(vertexArray_);
    gl::glBindBuffer(GL_ARRAY_BUFFER, buffer_);
}

void QuadBatch::add(const GlTexture* texture, const platform::ScreenRect& where, const Rgba& tint,
                    const TextureRect& part) {
    const GlTexture* wanted = texture ? texture : &white_;
    if (wanted != texture_) {
        flush();
        texture_ = wanted;
    }
    const float z = depth_.value_or(0.0f);
    const float x0 = where.left, y0 = where.top, x1 = where.right, y1 = where.bottom;
    auto corner = [&](float x, float y, float u, float v) {
        vertices_.insert(vertices_.end(), {x, y, z, u, v, tint.r, tint.g, tint.b, tint.a});
    };
    corner(x0, y0, part.u0, part.v0);
    corner(x1, y0, part.u1, part.v0);
    corner(x0, y1, part.u0, part.v1);
    corner(x1, y0, part.u1, part.v0);
    corner(x1, y1, part.u1, part.v1);
    corner(x0, y1, part.u0, part.v1);
}

void QuadBatch::addShape(const std::array<Point, 4>& corners, const Rgba& tint) {
    if (texture_ != &white_) {
        flush();
        texture_ = &white_;
    }
    const float z = depth_.value_or(0.0f);
    auto corner = [&](const Point& p) {
        vertices_.insert(vertices_.end(), {p.x, p.y, z, 0.5f, 0.5f, tint.r, tint.g, tint.b, tint.a});
    };
    for (int i : {0, 1, 2, 0, 2, 3}) corner(corners[static_cast<std::size_t>(i)]);
}

void QuadBatch::setClip(std::optional<platform::ScreenRect> clip) {
    flush();
    clipped_ = clip.has_value();
    if (!clip) {
        gl::glDisable(GL_SCISSOR_TEST);
        return;
    }
    gl::glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the foot of the window.
    gl::glScissor(static_cast<GLint>(clip->left),
                  static_cast<GLint>(static_cast<float>(viewportHeight_) - clip->bottom),
                  static_cast<GLsizei>(clip->width()), static_cast<GLsizei>(clip->height()));
}

void QuadBatch::setDepth(std::optional<float> depth) {
    if (depth.has_value() != depth_.has_value()) {
        flush();
        // Tested against the scene's depth but not written: quads never hide one another.
        if (depth) {
            gl::glEnable(GL_DEPTH_TEST);
            gl::glDepthFunc(GL_LEQUAL);
            gl::glDepthMask(GL_FALSE);
        } else {
            gl::glDisable(GL_DEPTH_TEST);
            gl::glDepthMask(GL_TRUE);
        }
    }
    depth_ = depth;
}

void QuadBatch::flush() {
    if (vertices_.empty() || !texture_) return;
    texture_->bind(0);
    gl::glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                     vertices_.data(), GL_STREAM_DRAW);
    gl::glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / floatsPerVertex));
    vertices_.clear();
}

void QuadBatch::end() {
    setDepth(std::nullopt);
    if (clipped_) setClip(std::nullopt);
    flush();
    texture_ = nullptr;
    gl::glBindVertexArray(0);
    gl::glDisable(GL_BLEND);
}

}  // namespace app
