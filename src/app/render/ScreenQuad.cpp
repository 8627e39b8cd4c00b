/*
 * Uploads four corners in triangle-strip order, two tightly packed floats each, and returns with
 * both the new vertex array and its buffer still bound.
 */
#include "app/render/ScreenQuad.h"

namespace app {

GLuint quadArray(GLuint& buffer) {
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    GLuint array = 0;
    gl::glGenVertexArrays(1, &array);
    gl::glBindVertexArray(array);
    gl::glGenBuffers(1, &buffer);
    gl::glBindBuffer(GL_ARRAY_BUFFER, buffer);
    gl::glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    gl::glEnableVertexAttribArray(0);
    gl::glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    return array;
}

}  // namespace app
