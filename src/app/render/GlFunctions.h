/*
 * Keeps the GL functions in one macro list and declares a pointer variable for each entry, so a
 * renderer file writes gl::glClear(...) and the call goes through the pointer. The list stays
 * defined after the header, so another file can expand it with a macro of its own. Order matters
 * at run time: a context is made current, loadFunctions fills the pointers, and only then may a
 * GlMesh or an EdgeSmoothing be constructed. Unless the build has set the macro itself, prototypes
 * are off before gl3.h is read, which leaves its types and constants but no functions to call by
 * accident.
 */
#pragma once
// The GL functions the game draws with: the GLES 3.0 set, which GL 3.3 core also has, so one
// renderer serves the desktop and the phone. Loaded through SDL once a context is current.
#ifndef GL_GLES_PROTOTYPES
#define GL_GLES_PROTOTYPES 0
#endif
#include <GLES3/gl3.h>

// Each entry pairs a pointer type from gl3.h with the function's name, and nothing here checks the
// pairing: a wrong type would call the function with the wrong signature. A function must be
// entered here before the renderer can call it through gl::. Every line but the last ends in a
// backslash, and since lines are joined before comments are removed, a // comment inside would
// swallow the rest of the list. Some plain forms are absent and a listed one serves instead:
// EdgeSmoothing passes 0 samples to glRenderbufferStorageMultisample for a single-sampled buffer,
// and GlMesh uses glDrawElementsInstanced even for one copy.
#define ROBOCAR_GL_FUNCTIONS(X)                                                                \
    X(PFNGLACTIVETEXTUREPROC, glActiveTexture)                                                 \
    X(PFNGLATTACHSHADERPROC, glAttachShader)                                                   \
    X(PFNGLBINDBUFFERPROC, glBindBuffer)                                                       \
    X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                                             \
    X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer)                                           \
    X(PFNGLBINDTEXTUREPROC, glBindTexture)                                                     \
    X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray)                                             \
    X(PFNGLBLENDFUNCPROC, glBlendFunc)                                                         \
    X(PFNGLBLITFRAMEBUFFERPROC, glBlitFramebuffer)                                             \
    X(PFNGLBUFFERDATAPROC, glBufferData)                                                       \
    X(PFNGLBUFFERSUBDATAPROC, glBufferSubData)                                                 \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, glCheckFramebufferStatus)                               \
    X(PFNGLCLEARPROC, glClear)                                                                 \
    X(PFNGLCLEARCOLORPROC, glClearColor)                                                       \
    X(PFNGLCOLORMASKPROC, glColorMask)                                                         \
    X(PFNGLCOMPILESHADERPROC, glCompileShader)                                                 \
    X(PFNGLCOPYTEXSUBIMAGE2DPROC, glCopyTexSubImage2D)                                         \
    X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                                                 \
    X(PFNGLCREATESHADERPROC, glCreateShader)                                                   \
    X(PFNGLCULLFACEPROC, glCullFace)                                                           \
    X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                                                 \
    X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers)                                       \
    X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                                                 \
    X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers)                                     \
    X(PFNGLDELETESHADERPROC, glDeleteShader)                                                   \
    X(PFNGLDELETETEXTURESPROC, glDeleteTextures)                                               \
    X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                                       \
    X(PFNGLDEPTHFUNCPROC, glDepthFunc)                                                         \
    X(PFNGLDEPTHMASKPROC, glDepthMask)                                                         \
    X(PFNGLDISABLEPROC, glDisable)                                                             \
    X(PFNGLDRAWARRAYSPROC, glDrawArrays)                                                       \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, glDrawArraysInstanced)                                     \
    X(PFNGLDRAWBUFFERSPROC, glDrawBuffers)                                                     \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, glDrawElementsInstanced)                                 \
    X(PFNGLENABLEPROC, glEnable)                                                               \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)                             \
    X(PFNGLFINISHPROC, glFinish)                                                               \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer)                             \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, glFramebufferTexture2D)                                   \
    X(PFNGLFRONTFACEPROC, glFrontFace)                                                         \
    X(PFNGLGENBUFFERSPROC, glGenBuffers)                                                       \
    X(PFNGLGENERATEMIPMAPPROC, glGenerateMipmap)                                               \
    X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                                             \
    X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers)                                           \
    X(PFNGLGENTEXTURESPROC, glGenTextures)                                                     \
    X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays)                                             \
    X(PFNGLGETERRORPROC, glGetError)                                                           \
    X(PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC, glGetFramebufferAttachmentParameteriv)     \
    X(PFNGLGETINTEGERVPROC, glGetIntegerv)                                                     \
    X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                                         \
    X(PFNGLGETPROGRAMIVPROC, glGetProgramiv)                                                   \
    X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                                           \
    X(PFNGLGETSHADERIVPROC, glGetShaderiv)                                                     \
    X(PFNGLGETSTRINGPROC, glGetString)                                                         \
    X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation)                                       \
    X(PFNGLLINKPROGRAMPROC, glLinkProgram)                                                     \
    X(PFNGLPIXELSTOREIPROC, glPixelStorei)                                                     \
    X(PFNGLPOLYGONOFFSETPROC, glPolygonOffset)                                                 \
    X(PFNGLREADBUFFERPROC, glReadBuffer)                                                       \
    X(PFNGLREADPIXELSPROC, glReadPixels)                                                       \
    X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, glRenderbufferStorageMultisample)               \
    X(PFNGLSCISSORPROC, glScissor)                                                             \
    X(PFNGLSHADERSOURCEPROC, glShaderSource)                                                   \
    X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                                                       \
    X(PFNGLTEXPARAMETERIPROC, glTexParameteri)                                                 \
    X(PFNGLUNIFORM1FPROC, glUniform1f)                                                         \
    X(PFNGLUNIFORM1FVPROC, glUniform1fv)                                                       \
    X(PFNGLUNIFORM1IPROC, glUniform1i)                                                         \
    X(PFNGLUNIFORM2FPROC, glUniform2f)                                                         \
    X(PFNGLUNIFORM3FPROC, glUniform3f)                                                         \
    X(PFNGLUNIFORM3FVPROC, glUniform3fv)                                                       \
    X(PFNGLUNIFORM4FPROC, glUniform4f)                                                         \
    X(PFNGLUNIFORM4FVPROC, glUniform4fv)                                                       \
    X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv)                                           \
    X(PFNGLUSEPROGRAMPROC, glUseProgram)                                                       \
    X(PFNGLVERTEXATTRIBDIVISORPROC, glVertexAttribDivisor)                                     \
    X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer)                                     \
    X(PFNGLVIEWPORTPROC, glViewport)

namespace app::gl {

// The semicolon belongs to the macro, since the entries of the list follow one another with no
// separator. extern makes each line a declaration only, so many files can include this header as
// long as exactly one source file defines the pointers; without it each of them would define its
// own glClear and the link would fail on duplicates. The namespace matters as well: a global
// variable named glClear could clash with the function of that name exported by a GL library,
// while app::gl::glClear is a separate symbol.
#define ROBOCAR_GL_DECLARE(type, name) extern type name;
// Expands to one declaration an entry, from extern PFNGLACTIVETEXTUREPROC glActiveTexture; to
// extern PFNGLVIEWPORTPROC glViewport;. The pointers are one set for the whole process, not one
// for each context. Until loadFunctions has returned true none of them may be relied on: a call
// through a null pointer crashes on the spot, with no GL error to read. The same holds after a
// false return, since the entries behind the missing name may not have been tried. Destructors
// that free GL objects, such as GlMesh's, go through these pointers too and need the context still
// current.
ROBOCAR_GL_FUNCTIONS(ROBOCAR_GL_DECLARE)
#undef ROBOCAR_GL_DECLARE

// Fills every pointer from the current context; false with the first missing name in MISSING.
bool loadFunctions(const char*& missing);

}  // namespace app::gl
