#pragma once
#include <string>

#include "app/render/GlFunctions.h"

namespace app {

// Which GL the window got: desktop GL 3.3 core, or GLES 3.0 (the phone's, and `--gles`).
enum class GlDialect { Core33, Es30 };

// A linked shader program. Both stages are written once in the common subset of GLSL 3.30
// and GLSL ES 3.00; only the version line and default precisions differ per dialect.
class GlProgram {
public:
    // Throws std::runtime_error with the compiler's log when a stage does not build.
    GlProgram(GlDialect dialect, const std::string& vertexSource,
              const std::string& fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { gl::glUseProgram(program_); }
    GLint uniform(const char* name) const { return gl::glGetUniformLocation(program_, name); }
    GLuint id() const { return program_; }

private:
    GLuint program_ = 0;
};

}  // namespace app
