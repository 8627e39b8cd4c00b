#pragma once
#include "app/render/GlShader.h"
#include "app/render/UiPass.h"

namespace app {

// Smooths the jagged edges of the frame. Where the context offers multisampling, the 3D pass
// and the UI over it draw into a multisampled target that is resolved into the window when
// the frame is done. Elsewhere the 3D pass draws into a picture that a post pass smooths into
// the window, its depth copied along for the UI's floating bars, before the UI goes on, so
// text stays sharp. Off, everything draws straight to the window.
class EdgeSmoothing {
public:
    enum class Method { Off, Multisampling, PostPass };

    // PREFERRED Multisampling falls back to the post pass where the context offers fewer
    // than four samples, or multisamples in software; PostPass asks for the post pass.
    EdgeSmoothing(GlDialect dialect, Method preferred);
    ~EdgeSmoothing();
    EdgeSmoothing(const EdgeSmoothing&) = delete;
    EdgeSmoothing& operator=(const EdgeSmoothing&) = delete;

    Method method() const { return method_; }
    // The window's formats, which a target must match to be resolved or copied into it.
    struct Formats {
        GLenum colour = GL_RGBA8;
        GLenum depth = GL_DEPTH_COMPONENT24;
    };
    // Binds where the 3D pass draws, sized to the window.
    void beginScene(const Viewport& viewport);
    // The 3D pass is done: the post pass runs here. The UI then draws where this leaves bound.
    void endScene();
    // The UI is done: a multisampled frame is resolved into the window.
    void endFrame();

private:
    void makeTargets(const Viewport& viewport);
    void freeTargets();

    Method method_;
    GlProgram postPass_;
    Viewport size_;
    Formats formats_;
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint depth_ = 0;
    GLuint picture_ = 0;  // the 3D view the post pass reads
    GLuint quad_ = 0;
    GLuint quadCorners_ = 0;
};

}  // namespace app
