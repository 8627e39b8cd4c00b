#include "app/render/EdgeSmoothing.h"

#include <string>

#include "app/render/ScreenQuad.h"

namespace app {

namespace {

// Four samples a pixel: edges with four steps of coverage, at a cost a phone's GPU takes in
// its tile memory.
constexpr int wantedSamples = 4;

// The picture is read a quarter of a texel up and right of each pixel's centre, where the
// texture's filtering weighs it and its upper, right and upper-right neighbours.
const char* const postVertex = R"(
layout(location = 0) in vec2 corner;
uniform sampler2D frame;
out vec2 picturePlace;
void main() {
    picturePlace = corner * 0.5 + 0.5 + 0.25 / vec2(textureSize(frame, 0));
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// One filtered read a pixel: across a straight edge a quarter step of the colour beyond it,
// at a stair's corner nearly half, as an edge test would blend, while a flat area, most of the
// screen, keeps its colour. The test itself (two more reads and the comparisons) cost a
// software rasteriser more than the smoothing; inside a textured face the read softens the
// picture by a quarter of a pixel, which the eye does not tell.
const char* const postFragment = R"(
in vec2 picturePlace;
uniform sampler2D frame;
out vec4 fragmentColour;
void main() {
    fragmentColour = vec4(texture(frame, picturePlace).rgb, 1.0);
}
)";

// Desktop GL names the window's back buffer so; the GLES header has no such name.
constexpr GLenum backLeft = 0x0402;

GLint windowBits(GlDialect dialect, GLenum attachment, GLenum what) {
    if (attachment == GL_BACK && dialect == GlDialect::Core33) attachment = backLeft;
    GLint bits = 0;
    gl::glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, what, &bits);
    return bits;
}

// A target resolves or copies into the window only if its format matches the window's.
EdgeSmoothing::Formats windowFormats(GlDialect dialect) {
    gl::glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const bool alpha = windowBits(dialect, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE) > 0;
    const GLint depth = windowBits(dialect, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    const bool stencil =
        windowBits(dialect, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE) > 0;
    EdgeSmoothing::Formats formats;
    formats.colour = alpha ? GL_RGBA8 : GL_RGB8;
    formats.depth = stencil ? GL_DEPTH24_STENCIL8
                    : depth == 16 ? GL_DEPTH_COMPONENT16
                                  : GL_DEPTH_COMPONENT24;
    while (gl::glGetError() != GL_NO_ERROR) {
    }
    return formats;
}

// A software rasteriser shades every sample of a multisampled pixel: there the post pass
// costs a fraction of it.
bool rasterisedInSoftware() {
    const auto* name = reinterpret_cast<const char*>(gl::glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader", "Software"})
        if (renderer.find(software) != std::string::npos) return true;
    return false;
}

int offeredSamples() {
    GLint samples = 0;
    gl::glGetIntegerv(GL_MAX_SAMPLES, &samples);
    return samples;
}

GLuint renderbuffer(int samples, GLenum format, const Viewport& size) {
    GLuint buffer = 0;
    gl::glGenRenderbuffers(1, &buffer);
    gl::glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    gl::glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width,
                                         size.height);
    return buffer;
}

GLenum depthAttachment(GLenum format) {
    return format == GL_DEPTH24_STENCIL8 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
}

}  // namespace

EdgeSmoothing::EdgeSmoothing(GlDialect dialect, Method preferred)
    : method_(preferred), postPass_(dialect, postVertex, postFragment) {
    if (method_ == Method::Multisampling &&
        (offeredSamples() < wantedSamples || rasterisedInSoftware()))
        method_ = Method::PostPass;
    formats_ = windowFormats(dialect);
    quad_ = quadArray(quadCorners_);
    gl::glBindVertexArray(0);
}

EdgeSmoothing::~EdgeSmoothing() {
    freeTargets();
    gl::glDeleteBuffers(1, &quadCorners_);
    gl::glDeleteVertexArrays(1, &quad_);
}

void EdgeSmoothing::freeTargets() {
    gl::glDeleteFramebuffers(1, &framebuffer_);
    gl::glDeleteRenderbuffers(1, &colour_);
    gl::glDeleteRenderbuffers(1, &depth_);
    gl::glDeleteTextures(1, &picture_);
    framebuffer_ = colour_ = depth_ = picture_ = 0;
}

void EdgeSmoothing::makeTargets(const Viewport& viewport) {
    freeTargets();
    size_ = viewport;
    gl::glGenFramebuffers(1, &framebuffer_);
    gl::glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    if (method_ == Method::Multisampling) {
        colour_ = renderbuffer(wantedSamples, formats_.colour, viewport);
        gl::glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                      colour_);
    } else {
        gl::glGenTextures(1, &picture_);
        gl::glBindTexture(GL_TEXTURE_2D, picture_);
        gl::glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, viewport.width, viewport.height, 0, GL_RGBA,
                         GL_UNSIGNED_BYTE, nullptr);
        for (GLenum p : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            gl::glTexParameteri(GL_TEXTURE_2D, p, GL_LINEAR);
        // The last row and column blend with themselves, not with the opposite edge.
        for (GLenum p : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            gl::glTexParameteri(GL_TEXTURE_2D, p, GL_CLAMP_TO_EDGE);
        gl::glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_,
                                   0);
    }
    depth_ = renderbuffer(method_ == Method::Multisampling ? wantedSamples : 0, formats_.depth,
                          viewport);
    gl::glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment(formats_.depth),
                                  GL_RENDERBUFFER, depth_);
    // A driver that cannot build the target draws straight to the window, edges unsmoothed.
    if (gl::glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        freeTargets();
        method_ = Method::Off;
    }
    gl::glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void EdgeSmoothing::beginScene(const Viewport& viewport) {
    if (method_ != Method::Off &&
        (viewport.width != size_.width || viewport.height != size_.height))
        makeTargets(viewport);
    gl::glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    gl::glViewport(0, 0, viewport.width, viewport.height);
}

void EdgeSmoothing::endScene() {
    if (method_ != Method::PostPass) return;
    // The UI's floating bars test against the 3D pass's depth, in the window.
    gl::glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl::glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl::glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height,
                          GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    gl::glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl::glDisable(GL_DEPTH_TEST);
    gl::glDepthMask(GL_FALSE);
    gl::glDisable(GL_BLEND);
    gl::glActiveTexture(GL_TEXTURE0);
    gl::glBindTexture(GL_TEXTURE_2D, picture_);
    postPass_.use();
    gl::glUniform1i(postPass_.uniform("frame"), 0);
    gl::glBindVertexArray(quad_);
    gl::glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    gl::glBindVertexArray(0);
    gl::glDepthMask(GL_TRUE);
}

void EdgeSmoothing::endFrame() {
    if (method_ != Method::Multisampling) return;
    gl::glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl::glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl::glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, size_.width, size_.height,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    gl::glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace app
