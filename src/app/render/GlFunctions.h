/*
 * Keeps one list of GL functions and lets macros turn it into code, so the declarations, the
 * definitions and the loading cannot drift apart. Here the list becomes extern pointers in
 * app::gl; GlFunctions.cpp expands it twice more, once into null pointers and once into the
 * lookups of loadFunctions. Setting GL_GLES_PROTOTYPES to 0 before the include makes gl3.h supply
 * the types and constants without declaring the functions themselves. The order of use is strict:
 * make a context current, call loadFunctions, and go on only if it returned true, because calling
 * a pointer that is still null is undefined behaviour.
 */
#pragma once
// The GL functions the game draws with: the GLES 3.0 set, which GL 3.3 core also has, so one
// renderer serves the desktop and the phone. Loaded through SDL once a context is current.
#ifndef GL_GLES_PROTOTYPES
#define GL_GLES_PROTOTYPES 0
#endif
#include <GLES3/gl3.h>

#define ROBOCAR_GL_FUNCTIONS(X)                                                       \
    X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                                        \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                                          \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                                              \
    X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                                    \
    X(PFNGLBINDTEXTUREPROC, glBindTexture)                                            \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                                    \
    X(PFNGLBLENDFUNCPROC, glBlendFunc)                                                \
    X(PFNGLBUFFERDATAPROC, glBufferData)                                              \
    X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                                        \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)                      \
    X(PFNGLCLEARPROC, glClear)                                                        \
    X(PFNGLCLEARCOLORPROC, glClearColor)                                              \
    X(PFNGLCOLORMASKPROC, glColorMask)                                                \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                                        \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                                        \
    X(PFNGLCREATESHADERPROC, glCreateShader)                                          \
    X(PFNGLCULLFACEPROC, glCullFace)                                                  \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                                        \
    X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)                              \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                                        \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                                          \
    X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                                      \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                              \
    X(PFNGLDEPTHFUNCPROC, glDepthFunc)                                                \
    X(PFNGLDEPTHMASKPROC, glDepthMask)                                                \
    X(PFNGLDISABLEPROC, glDisable)                                                    \
    X(PFNGLDRAWARRAYSPROC, glDrawArrays)                                              \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, glDrawArraysInstanced)                            \
    X(PFNGLDRAWBUFFERSPROC, glDrawBuffers)                                            \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, glDrawElementsInstanced)                        \
    X(PFNGLENABLEPROC, glEnable)                                                      \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)                    \
    X(PFNGLFINISHPROC, glFinish)                                                      \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)                          \
    X(PFNGLFRONTFACEPROC, glFrontFace)                                                \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                                              \
    X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                                    \
    X(PFNGLGENTEXTURESPROC, glGenTextures)                                            \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                                    \
    X(PFNGLGENERATEMIPMAPPROC, glGenerateMipmap)                                      \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                                \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                                          \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                                  \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                                            \
    X(PFNGLGETSTRINGPROC, glGetString)                                                \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)                              \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                                            \
    X(PFNGLPIXELSTOREIPROC, glPixelStorei)                                            \
    X(PFNGLPOLYGONOFFSETPROC, glPolygonOffset)                                        \
    X(PFNGLREADBUFFERPROC, glReadBuffer)                                              \
    X(PFNGLREADPIXELSPROC, glReadPixels)                                              \
    X(PFNGLSCISSORPROC, glScissor)                                                    \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                                          \
    X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                                              \
    X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                                        \
    X(PFNGLUNIFORM1FPROC, glUniform1f)                                                \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                                                \
    X(PFNGLUNIFORM2FPROC, glUniform2f)                                                \
    X(PFNGLUNIFORM3FPROC, glUniform3f)                                                \
    X(PFNGLUNIFORM4FPROC, glUniform4f)                                                \
    X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                                  \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                                              \
    X(PFNGLVERTEXATTRIBDIVISORPROC, glVertexAttribDivisor)                            \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)                            \
    X(PFNGLVIEWPORTPROC, glViewport)

namespace app::gl {

// The extern matters: each source file that includes this header then refers to the single pointer
// defined in GlFunctions.cpp. Without it every such file would define its own copy and the program
// would not link. The macro is undefined right after use, so it does not leak into the including
// files.
#define ROBOCAR_GL_DECLARE(type, name) extern type name;
// Expanding inside app::gl puts the pointers in that namespace, so code in app calls gl::glClear
// and the like. An entry the driver cannot supply makes the whole load fail, even if nothing calls
// it, so the list should hold no optional functions.
ROBOCAR_GL_FUNCTIONS(ROBOCAR_GL_DECLARE)
#undef ROBOCAR_GL_DECLARE

// Fills every pointer from the current context; false with the first missing name in MISSING.
bool loadFunctions(const char*& missing);

}  // namespace app::gl
