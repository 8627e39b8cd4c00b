/*
 * Builds a GL program from two source strings and reports failures as exceptions carrying the
 * driver's log. The constructor prefixes each stage with the header of the chosen dialect,
 * compiles both, links them and keeps only the program, which the destructor deletes.
 */
#include "app/render/GlShader.h"

#include <stdexcept>
#include <vector>

namespace app {

namespace {

// The version line has to come before any other code in a shader, so the sources passed to
// GlProgram must not bring their own.
std::string header(GlDialect dialect) {
    if (dialect == GlDialect::Core33) return "#version 330 core\n";
    return "#version 300 es\n"
           "precision highp float;\n"
           "precision highp int;\n"
           "precision highp sampler2D;\n"
           "precision highp sampler2DShadow;\n";
}

GLuint compileStage(GLenum stage, const std::string& source) {
    const GLuint shader = gl::glCreateShader(stage);
    const char* text = source.c_str();
    gl::glShaderSource(shader, 1, &text, nullptr);
    gl::glCompileShader(shader);
    GLint ok = 0;
    gl::glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl::glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // One extra zero byte keeps the log a terminated string even when the driver reports
        // length 0.
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        gl::glGetShaderInfoLog(shader, length, nullptr, log.data());
        gl::glDeleteShader(shader);
        throw std::runtime_error(std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                                 " shader does not compile: " + log.data());
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(GlDialect dialect, const std::string& vertexSource,
                     const std::string& fragmentSource) {
    const GLuint vertex = compileStage(GL_VERTEX_SHADER, header(dialect) + vertexSource);
    GLuint fragment = 0;
    try {
        fragment = compileStage(GL_FRAGMENT_SHADER, header(dialect) + fragmentSource);
    } catch (...) {
        // The vertex stage already exists when the fragment stage fails, and nothing else would
        // free it.
        gl::glDeleteShader(vertex);
        throw;
    }
    program_ = gl::glCreateProgram();
    gl::glAttachShader(program_, vertex);
    gl::glAttachShader(program_, fragment);
    gl::glLinkProgram(program_);
    // A shader attached to a program is only marked here; GL frees it once the program goes.
    gl::glDeleteShader(vertex);
    gl::glDeleteShader(fragment);
    GLint ok = 0;
    gl::glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        gl::glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        gl::glGetProgramInfoLog(program_, length, nullptr, log.data());
        // A constructor that throws gets no destructor call, so the program is deleted by hand.
        gl::glDeleteProgram(program_);
        throw std::runtime_error(std::string("shader program does not link: ") + log.data());
    }
}

GlProgram::~GlProgram() { gl::glDeleteProgram(program_); }

}  // namespace app
